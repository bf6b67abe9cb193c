/*
 * Types the briefing one line per component and then hands over to the fly-through. A line with
 * doStart begins by itself; each finished line starts its nextTypewriter, and one without a
 * successor sets a timer for delayf, which switches on the fly camera. The text is chosen by the
 * line's flags and the shared PlayerPref::MissionNo, and a line with no text goes straight to
 * lineDone so that the chain goes on.
 */
#include "mission/intro/Typewriter.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "engine/ui/Text.h"
#include "game_state/AllMissionInfo.h"
#include "game_state/PlayerPref.h"
#include "mission/GP_animation.h"
#include "mission/LevelZombieInfo.h"

namespace gw {

GW_REGISTER_COMPONENT(Typewriter)

namespace {

// Mission numbers count from 1 and the list from 0: with 10 entries, mission 1 reads index 0,
// mission 10 reads index 9, and 0 or 11 gives null. The pointer refers into the list, so it holds
// only while the list is unchanged.
const std::string* entry(const std::vector<std::string>& list, int32_t missionNo)
{
    if (missionNo < 1 || missionNo > static_cast<int32_t>(list.size())) return nullptr;
    return &list[static_cast<std::size_t>(missionNo - 1)];
}

// A missing entry gives an empty string without the prefix, so the line is passed over instead of
// typing a bare "Date: ". An entry that exists but is empty still yields the prefix.
std::string prefixed(const char* prefix, const std::string* value)
{
    return value ? prefix + *value : std::string();
}

} // namespace

void Typewriter::describe(TypeBuilder<Typewriter>& t)
{
    t.field("letterDelay", &Typewriter::letterDelay)
        .field("MissionDetailsTextField", &Typewriter::MissionDetailsTextField)
        .field("ads", &Typewriter::ads)
        .field("doStart", &Typewriter::doStart)
        .field("doSkip", &Typewriter::doSkip)
        .field("nextTypewriter", &Typewriter::nextTypewriter)
        .field("info", &Typewriter::info)
        .field("ObAllmissoninfo", &Typewriter::ObAllmissoninfo)
        .field("IsName", &Typewriter::IsName)
        .field("IsDate", &Typewriter::IsDate)
        .field("IsLocation", &Typewriter::IsLocation)
        .field("IsInitialize", &Typewriter::IsInitialize)
        .field("skipFlayCameraButton", &Typewriter::skipFlayCameraButton);
    t.method("StartTyping", &Typewriter::StartTyping).method("delayf", &Typewriter::delayf);
}

void Typewriter::Awake()
{
    if (!IsName && !IsDate && !IsLocation && !IsInitialize)
        Log::error("Briefing line '{}' has none of IsName, IsDate, IsLocation, IsInitialize; it is passed over",
                   gameObject()->name());
}

void Typewriter::Start()
{
    if (doStart) StartTyping();
}

// The first flag set wins, in the order tested here. The first three need the mission table and
// give an empty line without it; IsInitialize does not.
std::string Typewriter::lineText() const
{
    const AllMissionInfo* table = ObAllmissoninfo.get();
    const int32_t n = PlayerPref::MissionNo;
    if (IsName) return table ? prefixed("Mission: ", entry(table->MissionName, n)) : std::string();
    if (IsDate) return table ? prefixed("Date: ", entry(table->MissionDate, n)) : std::string();
    if (IsLocation) return table ? prefixed("Location: ", entry(table->MissionLocation, n)) : std::string();
    if (IsInitialize) return "Initializing Mission Sequence...";
    return {};
}

void Typewriter::StartTyping()
{
    if (ads) ads->Play();
    textToWrite = lineText();
    if (MissionDetailsTextField) MissionDetailsTextField->text.clear();
    // typeText calls lineDone only after typing a last letter, so with empty text it would end
    // without calling it and the briefing would stop here.
    if (textToWrite.empty()) {
        lineDone();
        return;
    }
    StartCoroutine("typeText", typeText());
}

Routine Typewriter::typeText()
{
    // Letters fall due every letterDelay of scaled time from the first one; a frame longer
    // than the delay types every letter that fell due in it, so the pace does not follow the
    // frame rate.
    const Clock& clock = Engine::current().clock();
    const int64_t delayNs = secondsToNs(letterDelay);
    // The first letter is due at once, so it appears without waiting for letterDelay.
    int64_t dueNs = clock.scaledNs();
    std::size_t i = 0;
    while (i < textToWrite.size()) {
        while (i < textToWrite.size() && clock.scaledNs() >= dueNs) {
            // Tested before each letter. It ends the typing without calling lineDone, so neither
            // the next line nor delayf follows from this one.
            if (doSkip) co_return;
            if (MissionDetailsTextField) MissionDetailsTextField->text += textToWrite[i];
            // lineDone runs in the same frame as the last letter. Both loops then end because `i`
            // has reached the size, and the test further down avoids waiting one more frame.
            if (++i == textToWrite.size()) lineDone();
            // Counts on from the due time, not from now, so time left over is carried forward.
            // With a 50 ms delay and a frame 120 ms after the first letter, the letters due at 50
            // and 100 are typed together and the next stays due at 150.
            dueNs += delayNs;
        }
        if (i < textToWrite.size()) co_await NextFrame{};
    }
}

void Typewriter::lineDone()
{
    if (ads) ads->Stop();
    if (nextTypewriter) nextTypewriter->StartTyping();
    else Invoke("delayf", kDelayfSeconds);
}

// Apart from removing the `info` panel, every step depends on finding "GP_Manager"; without it the
// panel still goes but the fly camera is not switched on. The banner and the level builder are
// looked up separately, so one may be absent without stopping the other.
void Typewriter::delayf()
{
    if (GameObject* manager = GameObject::Find("GP_Manager").get()) {
        PlayerPref::IsReplayGame = false;
        if (skipFlayCameraButton) skipFlayCameraButton->SetActive(true);
        if (auto banners = manager->GetComponent<GP_animation>()) banners->TargetTaskTextShow();
        if (auto builder = manager->GetComponent<LevelZombieInfo>()) {
            if (builder->FlyCamera) builder->FlyCamera->SetActive(true);
            if (builder->Otherobject) builder->Otherobject->SetActive(true);
        }
    }
    if (info) Destroy(info.get());
}

} // namespace gw
