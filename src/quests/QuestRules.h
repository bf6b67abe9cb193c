#pragma once
// QuestRules: what quest n asks for and how far the player is, from the lifetime statistics.
//
// The kind of quest n is chosen by its column c = n mod 10 (and, in columns 5 to 7, by
// whether n is below 50):
//   0 kills in all missions     "Kill " T " Zombies"
//   1 whole minutes of play     "Loyalty Bonus  " T "(MINUTE)"    (two spaces after "Bonus")
//   2 mission n/10 + 1          "Clear Mission " m                (missions 1 to 10)
//   3 head shots                T " HeadShots"
//   4 sniper kills              "Sniper [" T "] Kills"
//   5 shotgun / M4 kills        "ShotGun [" T "] Kills" below 50, "M4 [" T "] Kills" from 50
//   6 AK-47 / M9 kills          "AK-47 [" T "] Kills", "M9 [" T "] Kills" (key "M1911")
//   7 MP5 / FNP-90 kills        "MP5 [" T "] Kills", "FNP-90 [" T "] Kills"
//   8 mission n/10 + 11         "Clear Mission " m                (missions 11 to 20)
//   9 metres of killing shots   "DISTANCE SHOT " T "(METERS)"
//
// Percentages (whole percent; 100 or more means done, with no upper bound except where said):
//   counter rule   (S x 100) div T, truncated toward zero; 0 when T is 0. S x 100 is worked
//                  out in 64 bits (it does not fit 32 for large statistics) and the result is
//                  held within the 32-bit range.
//   loyalty rule   M = floor(seconds / 60) whole minutes in single precision, then
//                  (M x 100) / T in single precision, truncated toward zero; 0 when T is 0.
//   mission rule   (K x 100) div E for the best kill count K and the enemy count E of the
//                  mission, held within -10..100; nothing at all when E is 0 (never played).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace gw {

enum class QuestRule { Counter, Loyalty, Mission };

// The statistic a quest measures.
enum class QuestStat { Kills, Minutes, Mission, HeadShots, Sniper, Shotgun, M4, AK47, M1911, MP5, FNP, Distance };

class QuestRules {
public:
    QuestRules() = delete;

    static constexpr int kQuestCount = 100;

    static QuestStat statOf(int n);
    static QuestRule ruleOf(int n);
    // The mission a column 2 or 8 quest asks to clear (1 to 20); 0 for the other columns.
    static int32_t missionOf(int n);
    // The weapon name of the per-weapon kill key ("Sniper", "M4", ...), empty for the others.
    static std::string_view weaponOf(QuestStat stat);

    static std::string taskText(int n, int32_t target);

    // `statTimes100` is S x 100, already in 64 bits.
    static int32_t counterPercent(int64_t statTimes100, int32_t target);
    // `minutesTimes100` is the whole minutes of play x 100.0.
    static int32_t loyaltyPercent(float minutesTimes100, int32_t target);
    static float wholeMinutes(float seconds);
    static std::optional<int32_t> missionPercent(int32_t bestKills, int32_t enemies);

    // At least two digits: 3 -> "03", 12 -> "12".
    static std::string twoDigits(int32_t value);
};

} // namespace gw
