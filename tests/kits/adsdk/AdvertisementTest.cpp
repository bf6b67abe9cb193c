/*
 * Runs the Advertisement service inside an engine, where frames deliver the results and the
 * engine's clock supplies the time. RewardProbe asks for an advert and stores each result with the
 * frame it arrived on, so the tests can check the delay as well as the outcome. The fixture puts
 * one probe in an empty scene. The last test leaves showing aside and checks how settings values
 * become AdSettings.
 */
#include "kits/adsdk/Advertisement.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/settings/Settings.h"
#include "engine/scene/SceneManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace gw {
namespace {

// Asks for a rewarded video the way a reward button does and records what came back.
class RewardProbe : public Component {
    GW_COMPONENT(RewardProbe, Component)
public:
    static void describe(TypeBuilder<RewardProbe>& t) { (void)t; }
    // Readiness is checked first, so an advert that is not ready adds to refused and never reaches
    // Show.
    void ask() {
        if (!Advertisement::IsReady("rewardedVideo")) {
            ++refused;
            return;
        }
        askedOnFrame = Engine::current().clock().frameCount();
        // The callback holds a Ref and not a bare this, because the component may be destroyed
        // before the result arrives. The Ref then tests false and the result is dropped.
        Advertisement::Show("rewardedVideo", [self = Ref<RewardProbe>(this)](ShowResult r) {
            if (self) self->results.push_back({r, Engine::current().clock().frameCount()});
        });
    }
    struct Got {
        ShowResult result;
        int64_t frame;
        // Lets one EXPECT_EQ compare the result and its frame together.
        bool operator==(const Got&) const = default;
    };
    std::vector<Got> results;
    int refused = 0;
    // Stays -1 until a request passes the readiness check.
    int64_t askedOnFrame = -1;

protected:
    void Update() override {
        // Asking from Update places the request in the middle of a frame, as a component in play
        // would.
        if (askEveryFrame) ask();
    }

public:
    bool askEveryFrame = false;
};
GW_REGISTER_COMPONENT(RewardProbe)

class AdvertisementTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine.scenes().createEmptyScene("Menu");
        probe = engine.scenes().createObject("MM_manager")->AddComponent<RewardProbe>();
    }
    Engine engine;
    // The scene holds the component, so this pointer must not be used once its object has been
    // destroyed.
    RewardProbe* probe = nullptr;
};

TEST_F(AdvertisementTest, NeverReadyThenReadyThenEachResult) {
    Advertisement::configure({AdSettings::Readiness::Never, 0.0, ShowResult::Finished});
    Advertisement::Initialize("1234567", false);
    engine.runSeconds(30.0);
    EXPECT_FALSE(Advertisement::IsReady());
    probe->ask();
    EXPECT_EQ(probe->refused, 1);

    for (ShowResult result : {ShowResult::Finished, ShowResult::Skipped, ShowResult::Failed}) {
        SCOPED_TRACE(std::string(showResultName(result)));
        // A new configuration applies without another Initialize: the service goes from never
        // ready to ready at once.
        Advertisement::configure({AdSettings::Readiness::AfterSeconds, 0.0, result});
        EXPECT_TRUE(Advertisement::IsReady());
        EXPECT_TRUE(Advertisement::IsReady("rewardedVideo"));
        probe->results.clear();
        probe->askEveryFrame = true;
        engine.frame(); // asks during Update
        // Switched off after one frame, or the next frame would make a second request and a second
        // result would follow.
        probe->askEveryFrame = false;
        EXPECT_TRUE(probe->results.empty());
        engine.frame(); // the result arrives at the start of the next frame
        ASSERT_EQ(probe->results.size(), 1u);
        // A request made on frame n has to be answered on frame n + 1, neither sooner nor later.
        EXPECT_EQ(probe->results[0], (RewardProbe::Got{result, probe->askedOnFrame + 1}));
        // Further frames show that the result is not delivered again.
        engine.runFrames(3);
        EXPECT_EQ(probe->results.size(), 1u);
    }
}

TEST_F(AdvertisementTest, ReadyAfterSecondsOfRealTimeEvenWhileFrozen) {
    Advertisement::configure({AdSettings::Readiness::AfterSeconds, 2.0, ShowResult::Finished});
    EXPECT_FALSE(Advertisement::IsReady()); // not initialised yet
    Advertisement::Initialize("1234567", true);
    EXPECT_TRUE(engine.log().contains("advertising: initialised in test mode"));
    // A time scale of 0 stops game time, but the wait for an advert runs on real time and must
    // still end.
    engine.clock().setTimeScale(0.0f);
    // At 60 frames a second the 2 s wait takes 120 frames, so 119 fall just short and one more
    // completes it.
    engine.runFrames(119);
    EXPECT_FALSE(Advertisement::IsReady());
    engine.frame();
    EXPECT_TRUE(Advertisement::IsReady());
}

TEST_F(AdvertisementTest, ShowingWhatIsNotReadyFailsOnTheNextFrame) {
    std::vector<ShowResult> got;
    // The callback writes to got by reference, so got has to live until the frame that delivers
    // the result.
    Advertisement::Show("rewardedVideo", [&](ShowResult r) { got.push_back(r); });
    EXPECT_TRUE(engine.log().contains("advertising: Show(\"rewardedVideo\") before Initialize; the advert fails"));
    Advertisement::configure({AdSettings::Readiness::Never, 0.0, ShowResult::Finished});
    Advertisement::Initialize("1234567", false);
    Advertisement::Show(); // default placement, no callback
    EXPECT_TRUE(engine.log().contains("advertising: placement \"video\" is not ready; the advert fails"));
    EXPECT_TRUE(got.empty());
    engine.frame();
    // Two shows failed, but only the first had a callback, so a single result is recorded.
    EXPECT_EQ(got, std::vector<ShowResult>{ShowResult::Failed});

    // The empty id is not what gets reported here: the check for an earlier start comes before the
    // check of the id.
    Advertisement::Initialize("", false);
    EXPECT_TRUE(engine.log().contains("advertising: Initialize called again; the first set-up stays"));
}

TEST_F(AdvertisementTest, ACallbackWhoseComponentIsGoneIsDropped) {
    Advertisement::Initialize("1234567", false);
    probe->ask();
    // The object goes after the request and before the next frame, so the callback's Ref no longer
    // finds its component.
    Destroy(probe->gameObject());
    engine.runFrames(3); // the result arrives after the object has gone; nothing breaks
    // A dropped result must still leave the queue, even though nobody received it.
    EXPECT_EQ(engine.service<Advertisement>().standIn().pendingResults(), 0u);
}

TEST_F(AdvertisementTest, BehaviourReadFromTheSettings) {
    // A null ready or result means that the setting is left unset. A null warning means that the
    // log is not checked for that row.
    struct Case {
        nlohmann::json ready;
        nlohmann::json result;
        AdSettings::Readiness readiness;
        double seconds;
        ShowResult expected;
        const char* warning;
    };
    // Readiness may be a number or text holding one, so "12" gives 12 s. Text that is neither a
    // number nor "never" falls back to 0 s, and so does the negative -3. An unknown result falls
    // back to Finished.
    const Case cases[] = {
        {nullptr, nullptr, AdSettings::Readiness::AfterSeconds, 0.0, ShowResult::Finished, nullptr},
        {"never", "skipped", AdSettings::Readiness::Never, 0.0, ShowResult::Skipped, nullptr},
        {4.5, "Failed", AdSettings::Readiness::AfterSeconds, 4.5, ShowResult::Failed, nullptr},
        {"12", "finished", AdSettings::Readiness::AfterSeconds, 12.0, ShowResult::Finished, nullptr},
        {"soon", nullptr, AdSettings::Readiness::AfterSeconds, 0.0, ShowResult::Finished,
         "setting ads_ready: \"soon\" is neither \"never\" nor a number of seconds; adverts are ready after 0 s"},
        {-3, "maybe", AdSettings::Readiness::AfterSeconds, 0.0, ShowResult::Finished,
         "setting ads_result: \"maybe\" is not finished, skipped or failed; adverts end finished"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ready.dump() + " " + c.result.dump());
        Settings settings(engine);
        if (!c.ready.is_null()) settings.set("ads_ready", c.ready);
        if (!c.result.is_null()) settings.set("ads_result", c.result);
        // Cleared so that a warning logged for an earlier row cannot satisfy the check for this
        // one.
        engine.log().clear();
        const AdSettings read = AdSettings::read(settings);
        EXPECT_EQ(read.readiness, c.readiness);
        EXPECT_DOUBLE_EQ(read.readySeconds, c.seconds);
        EXPECT_EQ(read.result, c.expected);
        if (c.warning) {
            EXPECT_TRUE(engine.log().contains(c.warning));
        }
    }
}

} // namespace
} // namespace gw
