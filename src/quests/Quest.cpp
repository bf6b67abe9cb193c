/*
 * Works out how far each quest has come from stored statistics and lists the quests in the panel's
 * rows, highest percentage first. recompute runs once per component and writes the percentages to
 * Prefs; resetQuest reads them back, sorts them and draws the rows. The rows keep their places
 * while the items move between them, so quest[i] is the row that currently shows items[i], not
 * quest number i. redrawRow refreshes a single row without sorting again.
 */
#include "quests/Quest.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeBuilder.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game_state/PlayerPref.h"
#include "game_state/PrefKeys.h"
#include "quests/QuestRules.h"

#include <algorithm>
#include <array>
#include <map>

namespace gw {

GW_REGISTER_COMPONENT(Quest)

namespace {

constexpr int32_t kClaimedShown = -10;  // where a claimed quest sorts and what it shows
constexpr int kMissions = 20;           // columns 2 and 8 ask for missions 1..20

// The statistics, each read once before any quest is evaluated, already multiplied by 100.
struct Statistics {
    std::map<QuestStat, int64_t> times100;
    float minutesTimes100 = 0.f;
    // One slot more than the missions, so that a mission number from 1 to 20 is the index itself;
    // slot 0 stays unused.
    std::array<int32_t, kMissions + 1> best{};
    std::array<int32_t, kMissions + 1> enemies{};

    static Statistics read()
    {
        Statistics s;
        auto counter = [&](QuestStat stat, std::string_view key) {
            // Widened to 64 bits before multiplying: a count above 21,474,836 times 100 would not
            // fit in 32 bits.
            s.times100[stat] = static_cast<int64_t>(Prefs::GetInt(key)) * 100;
        };
        counter(QuestStat::Kills, PrefKeys::TotalEnemiesKillsInAllMissions);
        counter(QuestStat::HeadShots, PrefKeys::TotalHeadShot);
        counter(QuestStat::Distance, PrefKeys::TotalDistanceShot);
        for (QuestStat w : {QuestStat::Sniper, QuestStat::M4, QuestStat::AK47, QuestStat::Shotgun, QuestStat::M1911,
                            QuestStat::MP5, QuestStat::FNP})
            counter(w, PrefKeys::TotalEnemiesKillsByWeapon(QuestRules::weaponOf(w)));
        s.minutesTimes100 = QuestRules::wholeMinutes(Prefs::GetFloat(PrefKeys::TotalTimePlayed)) * 100.0f;
        for (int m = 1; m <= kMissions; ++m) {
            s.best[static_cast<std::size_t>(m)] = Prefs::GetInt(PrefKeys::TotalEnemiesKillInMission(m));
            s.enemies[static_cast<std::size_t>(m)] = Prefs::GetInt(PrefKeys::TotalEnemyInMission(m));
        }
        return s;
    }
};

void show(GameObject* g, bool on)
{
    // Skips SetActive when the object already has the wanted state, and accepts a missing object,
    // so drawRow can pass on whatever child() returned.
    if (g && g->activeSelf() != on) g->SetActive(on);
}

GameObject* child(GameObject& parent, std::string_view name)
{
    Transform* t = parent.transform().Find(name);
    return t ? t->gameObject() : nullptr;
}

void setText(GameObject* g, std::string s)
{
    if (!g) return;
    if (Text* t = g->GetComponent<Text>().get()) t->setText(std::move(s));
}

void setSlider(GameObject* g, int32_t value)
{
    if (!g) return;
    if (Slider* s = g->GetComponent<Slider>().get()) s->setValue(static_cast<float>(value));
}

} // namespace

void Quest::describe(TypeBuilder<Quest>& t)
{
    t.field("QuestTask", &Quest::QuestTask)
        .field("Target", &Quest::Target)
        .field("medal", &Quest::medal)
        .field("items", &Quest::items)
        .field("quest", &Quest::quest)
        .field("totalquest", &Quest::totalquest)
        .field("TextTotalQuest", &Quest::TextTotalQuest)
        .method("resetQuest", &Quest::resetQuest)
        .method("LogItems", &Quest::LogItems)
        .method("redrawRow", &Quest::redrawRow);
}

void Quest::startOnce()
{
    // The flag is set before the work, so later calls return here and the statistics are evaluated
    // once per component.
    if (computed_) return;
    computed_ = true;
    recompute();
}

void Quest::OnEnable()
{
    // Every opening of the panel shows the list as the store has it.
    if (computed_) resetQuest();
}

void Quest::Start()
{
    startOnce();
    resetQuest();
}

// A missing entry reads as 0, and only the first one is logged, so a short list does not fill the
// log. medalOf follows the same pattern.
int32_t Quest::targetOf(int n)
{
    if (n >= 0 && static_cast<std::size_t>(n) < Target.size()) return Target[static_cast<std::size_t>(n)];
    if (!warnedTarget_) Log::warning("quests: Target has {} entries, quest {} has none; it reads as 0", Target.size(), n);
    warnedTarget_ = true;
    return 0;
}

int32_t Quest::medalOf(int n)
{
    if (n >= 0 && static_cast<std::size_t>(n) < medal.size()) return medal[static_cast<std::size_t>(n)];
    if (!warnedMedal_) Log::warning("quests: medal has {} entries, quest {} has none; it pays 0", medal.size(), n);
    warnedMedal_ = true;
    return 0;
}

// Fills the task texts first, then stores a percentage for each unclaimed quest, and last counts
// the ones ready to claim, which depends on the percentages just written.
void Quest::recompute()
{
    QuestTask.assign(QuestRules::kQuestCount, std::string{});
    for (int n = 0; n < QuestRules::kQuestCount; ++n) QuestTask[static_cast<std::size_t>(n)] = QuestRules::taskText(n, targetOf(n));

    const Statistics s = Statistics::read();
    for (int n = 0; n < QuestRules::kQuestCount; ++n) {
        if (Prefs::GetInt(PrefKeys::TaskCompleted(n)) != 0) continue;  // claimed: frozen
        const int32_t target = targetOf(n);
        const QuestStat stat = QuestRules::statOf(n);
        switch (QuestRules::ruleOf(n)) {
        case QuestRule::Counter:
            // at() throws for a statistic that was not read, so a new counter statistic also needs
            // a line in Statistics::read.
            Prefs::SetInt(PrefKeys::TempPercentage(n), QuestRules::counterPercent(s.times100.at(stat), target));
            break;
        case QuestRule::Loyalty:
            Prefs::SetInt(PrefKeys::TempPercentage(n), QuestRules::loyaltyPercent(s.minutesTimes100, target));
            break;
        case QuestRule::Mission: {
            const auto m = static_cast<std::size_t>(QuestRules::missionOf(n));
            // When missionPercent gives no value, nothing is written and the stored percentage
            // stays as it was.
            if (const auto p = QuestRules::missionPercent(s.best[m], s.enemies[m])) Prefs::SetInt(PrefKeys::TempPercentage(n), *p);
            break;
        }
        }
    }

    PlayerPref::TotalQuest = 0;
    forEachRow([](GameObject&, int32_t n) {
        // Counts quests that are complete but not yet claimed, and only those that have a row in
        // the panel.
        if (Prefs::GetInt(PrefKeys::TaskCompleted(n)) == 0 && Prefs::GetInt(PrefKeys::TempPercentage(n)) >= 100)
            PlayerPref::TotalQuest += 1;
    });
    if (Text* t = TextTotalQuest.get()) t->setText(QuestRules::twoDigits(PlayerPref::TotalQuest));
}

// Visits the rows whose names carry the next expected number, counting from 1, while visit
// receives the quest number counting from 0. Children in the order (1), (3), (2) give two visits,
// because (3) is passed over while (2) is awaited. totalquest is restarted on each call and ends
// as the number of rows found.
void Quest::forEachRow(const std::function<void(GameObject& row, int32_t n)>& visit)
{
    totalquest = 0;
    GameObject* self = gameObject();
    for (std::size_t i = 0; i < self->childCount(); ++i) {
        GameObject* row = self->child(i);
        if (!row || row->name() != "quest1 (" + std::to_string(totalquest + 1) + ")") continue;
        const int32_t n = totalquest;
        totalquest += 1;
        visit(*row, n);
    }
}

void Quest::resetQuest()
{
    items.clear();
    quest.clear();
    forEachRow([this](GameObject& row, int32_t n) {
        QuestItem item;
        item.No = n;
        // The stored percentage of a claimed quest is ignored in favour of -10, which sorts it
        // below all unclaimed quests at 0 or more.
        item.Percentage = Prefs::GetInt(PrefKeys::TaskCompleted(n)) != 0 ? kClaimedShown : Prefs::GetInt(PrefKeys::TempPercentage(n));
        item.Task = static_cast<std::size_t>(n) < QuestTask.size() ? QuestTask[static_cast<std::size_t>(n)] : std::string{};
        item.medal = medalOf(n);
        quest.emplace_back(&row);
        items.push_back(std::move(item));
    });
    // The stable sort keeps equal percentages in quest order: quests 0 to 3 at 40, claimed, 100
    // and 40 are listed as 2, 0, 3, 1.
    std::stable_sort(items.begin(), items.end(), [](const QuestItem& a, const QuestItem& b) { return a.Percentage > b.Percentage; });
    LogItems("");
    if (Text* t = TextTotalQuest.get()) t->setText(QuestRules::twoDigits(PlayerPref::TotalQuest));
}

void Quest::LogItems(const std::string& title)
{
    (void)title;
    // Pairs rows and items by position, so it must run after the sort.
    for (std::size_t i = 0; i < items.size() && i < quest.size(); ++i)
        if (GameObject* row = quest[i].get()) drawRow(*row, items[i]);
}

// Expects the claim object to be a direct child of its row and finds the item through that row. A
// null object, one without a parent or an unknown row changes nothing.
void Quest::redrawRow(GameObject* claim)
{
    Transform* parent = claim ? claim->transform().parent() : nullptr;
    GameObject* row = parent ? parent->gameObject() : nullptr;
    for (std::size_t i = 0; row && i < items.size() && i < quest.size(); ++i) {
        if (quest[i].get() != row) continue;
        QuestItem& item = items[i];
        // Reads the store again but leaves the order alone, so a quest just claimed stays in its
        // place until the next resetQuest.
        item.Percentage = Prefs::GetInt(PrefKeys::TaskCompleted(item.No)) != 0 ? kClaimedShown : Prefs::GetInt(PrefKeys::TempPercentage(item.No));
        drawRow(*row, item);
        return;
    }
}

void Quest::drawRow(GameObject& row, const QuestItem& item)
{
    GameObject* bar = child(row, "slider_percentage");
    GameObject* percent = child(row, "Txt_percent");
    GameObject* reward = child(row, "Text_medal");
    GameObject* completed = child(row, "Completed");
    GameObject* good = child(row, "GOOD");
    GameObject* claim = child(row, "Claim");
    // A row may have shown another quest before, so all six parts are first put in the in-progress
    // state; the branches at the end change only what differs.
    show(bar, true);
    show(percent, true);
    show(reward, true);
    show(completed, false);
    show(good, false);
    show(claim, false);

    const int32_t p = item.Percentage;
    setText(percent, std::to_string(p) + "%");
    setSlider(bar, p);
    setText(reward, "+" + std::to_string(item.medal));
    setText(child(row, "Task"), item.Task);
    if (claim) {
        // The claim object's two child sliders hold the quest number and its medal reward as
        // values, filled even while the claim object is hidden.
        setSlider(child(*claim, "No"), item.No);
        setSlider(child(*claim, "Price"), item.medal);
    }
    // From 100 up the claim object replaces the bar and the reward stays visible; below 0, the
    // claimed marker, the reward goes too and the completed marks appear; 0 to 99 keeps the bar.
    if (p >= 100) {
        show(bar, false);
        show(percent, false);
        show(claim, true);
    } else if (p < 0) {
        show(bar, false);
        show(percent, false);
        show(reward, false);
        show(completed, true);
        show(good, true);
    }
}

} // namespace gw
