/*
 * Turns a quest number and the player's statistics into a task text and a percentage. statOf reads
 * the last digit of the number, and ruleOf and taskText build on its answer; missionOf tests
 * digits 2 and 8 itself, so a change to the mission columns has to be made in both places. The
 * functions keep no state between calls.
 */
#include "quests/QuestRules.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace gw {

namespace {

constexpr int64_t kIntMin = std::numeric_limits<int32_t>::min();
constexpr int64_t kIntMax = std::numeric_limits<int32_t>::max();

// Clamps while still in 64 bits: 3,000,000,000 becomes 2147483647, where a plain cast would wrap
// to a negative number.
int32_t toInt32(int64_t v) { return static_cast<int32_t>(std::clamp(v, kIntMin, kIntMax)); }

// Truncates toward zero into the 32-bit range; a float outside it (or NaN) has no int value.
int32_t truncToInt32(float v)
{
    // NaN compares false with both limits below and would reach the final cast, which is undefined
    // for it.
    if (std::isnan(v)) return 0;
    // A double holds both 32-bit limits exactly; a float would round 2147483647 up to 2147483648.
    const double t = std::trunc(static_cast<double>(v));
    if (t <= static_cast<double>(kIntMin)) return static_cast<int32_t>(kIntMin);
    if (t >= static_cast<double>(kIntMax)) return static_cast<int32_t>(kIntMax);
    return static_cast<int32_t>(t);
}

} // namespace

QuestStat QuestRules::statOf(int n)
{
    const bool low = n < 50;
    switch (n % 10) {
    case 0: return QuestStat::Kills;
    case 1: return QuestStat::Minutes;
    case 2: return QuestStat::Mission;
    case 3: return QuestStat::HeadShots;
    case 4: return QuestStat::Sniper;
    case 5: return low ? QuestStat::Shotgun : QuestStat::M4;
    case 6: return low ? QuestStat::AK47 : QuestStat::M1911;
    case 7: return low ? QuestStat::MP5 : QuestStat::FNP;
    case 8: return QuestStat::Mission;
    default: return QuestStat::Distance;
    }
}

QuestRule QuestRules::ruleOf(int n)
{
    switch (statOf(n)) {
    case QuestStat::Minutes: return QuestRule::Loyalty;
    case QuestStat::Mission: return QuestRule::Mission;
    default: return QuestRule::Counter;
    }
}

int32_t QuestRules::missionOf(int n)
{
    // Quest 42 asks for mission 4 + 1 = 5, quest 48 for mission 4 + 11 = 15.
    if (n % 10 == 2) return n / 10 + 1;
    if (n % 10 == 8) return n / 10 + 11;
    return 0;
}

std::string_view QuestRules::weaponOf(QuestStat stat)
{
    switch (stat) {
    case QuestStat::Sniper: return "Sniper";
    case QuestStat::Shotgun: return "Shotgun";
    case QuestStat::M4: return "M4";
    case QuestStat::AK47: return "AK47";
    case QuestStat::M1911: return "M1911";
    case QuestStat::MP5: return "MP5";
    case QuestStat::FNP: return "FNP";
    default: return {};
    }
}

std::string QuestRules::taskText(int n, int32_t target)
{
    const std::string t = std::to_string(target);
    switch (statOf(n)) {
    case QuestStat::Kills: return "Kill " + t + " Zombies";
    case QuestStat::Minutes: return "Loyalty Bonus  " + t + "(MINUTE)";
    case QuestStat::Mission: return "Clear Mission " + std::to_string(missionOf(n));
    case QuestStat::HeadShots: return t + " HeadShots";
    case QuestStat::Sniper: return "Sniper [" + t + "] Kills";
    case QuestStat::Shotgun: return "ShotGun [" + t + "] Kills";
    case QuestStat::M4: return "M4 [" + t + "] Kills";
    case QuestStat::AK47: return "AK-47 [" + t + "] Kills";
    case QuestStat::M1911: return "M9 [" + t + "] Kills";
    case QuestStat::MP5: return "MP5 [" + t + "] Kills";
    case QuestStat::FNP: return "FNP-90 [" + t + "] Kills";
    case QuestStat::Distance: return "DISTANCE SHOT " + t + "(METERS)";
    }
    // Reached only by a value outside the enumerators, as the switch handles each of them.
    return {};
}

// 37 kills towards a target of 200 give 3700 / 200 = 18.
int32_t QuestRules::counterPercent(int64_t statTimes100, int32_t target)
{
    if (target == 0) return 0;
    return toInt32(statTimes100 / target);  // C++ division truncates toward zero
}

float QuestRules::wholeMinutes(float seconds) { return std::floor(seconds / 60.0f); }

int32_t QuestRules::loyaltyPercent(float minutesTimes100, int32_t target)
{
    if (target == 0) return 0;
    return truncToInt32(minutesTimes100 / static_cast<float>(target));
}

std::optional<int32_t> QuestRules::missionPercent(int32_t bestKills, int32_t enemies)
{
    if (enemies == 0) return std::nullopt;
    // Widened before the multiplication, since a kill count above 21,474,836 times 100 leaves the
    // 32-bit range. 7 kills of 9 enemies give 700 / 9 = 77.
    const int64_t p = static_cast<int64_t>(bestKills) * 100 / enemies;
    return static_cast<int32_t>(std::clamp<int64_t>(p, -10, 100));
}

std::string QuestRules::twoDigits(int32_t value)
{
    // A negative value skips the padding, so -5 stays "-5".
    if (value >= 0 && value < 10) return "0" + std::to_string(value);
    return std::to_string(value);
}

} // namespace gw
