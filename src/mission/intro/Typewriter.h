#pragma once
// Typewriter: one line of the mission briefing, typed letter by letter (letterDelay seconds
// of scaled time between letters, whatever the frame rate) with the typing sound. Lines are chained through
// nextTypewriter; the first line (doStart) starts itself when the briefing panel is shown.
// 1 s (scaled) after the last line, delayf() shows the skip button and the task banner,
// starts the fly-through and removes the briefing panel.
//
// A line says what it types with one of IsName, IsDate, IsLocation, IsInitialize (tested in
// that order). A line with none is reported when it wakes and passed over, so the chain
// still reaches its end.

#include "engine/core/Component.h"

#include <string>

namespace gw {

class AllMissionInfo;
class AudioSource;
class Text;

class Typewriter : public Component {
    GW_COMPONENT(Typewriter, Component)
public:
    static void describe(TypeBuilder<Typewriter>& t);

    static constexpr float kDelayfSeconds = 1.f;  // scaled time, after the last letter

    float letterDelay = 0.02f;  // seconds between letters, scaled time
    Ref<Text> MissionDetailsTextField;
    Ref<AudioSource> ads;       // typing sound
    bool doStart = false;
    bool doSkip = false;
    Ref<Typewriter> nextTypewriter;
    Ref<GameObject> info;       // the briefing panel
    Ref<AllMissionInfo> ObAllmissoninfo;
    bool IsName = false, IsDate = false, IsLocation = false, IsInitialize = false;
    Ref<GameObject> skipFlayCameraButton;
    std::string textToWrite;

    void StartTyping();
    void delayf();

    // The line this Typewriter types for the current mission; empty when it has no flag or
    // the mission table has no entry for MissionNo.
    std::string lineText() const;

protected:
    void Awake() override;
    void Start() override;

private:
    Routine typeText();
    void lineDone();
};

} // namespace gw
