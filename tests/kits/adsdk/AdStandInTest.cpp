/*
 * Exercises AdStandIn without an engine: the caller passes the time into each call, so a test can
 * pick the exact moment. Control runs from initialize through isReady and show to deliver, and
 * show hands back only a status while the result waits for a later deliver. Recorder collects the
 * results that callbacks receive. HeldPresenter takes over the step that ends an advert, so a test
 * can leave one open across deliveries.
 */
#include "kits/adsdk/AdStandIn.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace gw {
namespace {

// Times are in nanoseconds, while the wait in AdSettings is in seconds: a wait of 3.0 ends 3 *
// kSecond after initialize.
constexpr int64_t kSecond = 1'000'000'000;

struct Recorder {
    std::vector<ShowResult> results;
    // The callback keeps a pointer to this Recorder, so the Recorder must outlive any delivery
    // that may still run it.
    ShowCallback callback() {
        return [this](ShowResult r) { results.push_back(r); };
    }
};

TEST(AdStandIn, NeverReadyNeverShowsAndShowsFail) {
    AdStandIn sdk(AdSettings{AdSettings::Readiness::Never, 0.0, ShowResult::Finished});
    EXPECT_EQ(sdk.initialize("1234567", false, 0), AdStandIn::InitResult::Started);
    for (int64_t t : {int64_t{0}, kSecond, 3600 * kSecond}) {
        EXPECT_FALSE(sdk.isReady("", t));
        EXPECT_FALSE(sdk.isReady("rewardedVideo", t));
    }
    Recorder rec;
    // A refused show still owes its caller an answer: the status says NotReady at once, and a
    // Failed result is queued for the next deliver. It does not count as a presented show.
    EXPECT_EQ(sdk.show("rewardedVideo", rec.callback(), 10 * kSecond), AdStandIn::ShowStatus::NotReady);
    EXPECT_TRUE(rec.results.empty()); // never inside show()
    sdk.deliver();
    EXPECT_EQ(rec.results, std::vector<ShowResult>{ShowResult::Failed});
    EXPECT_EQ(sdk.showsPresented(), 0);
}

// The wait counts from initialize, not from time 0: a start at 5 s plus 3 s gives 8 s. One
// nanosecond earlier is still too soon, and the boundary itself counts as ready.
TEST(AdStandIn, BecomesReadyAfterItsRealTimeWait) {
    AdStandIn sdk(AdSettings{AdSettings::Readiness::AfterSeconds, 3.0, ShowResult::Finished});
    EXPECT_FALSE(sdk.isReady("", 0)); // not initialised
    sdk.initialize("1234567", true, 5 * kSecond);
    EXPECT_TRUE(sdk.testMode());
    EXPECT_FALSE(sdk.isReady("", 5 * kSecond));
    EXPECT_FALSE(sdk.isReady("rewardedVideo", 8 * kSecond - 1));
    EXPECT_TRUE(sdk.isReady("rewardedVideo", 8 * kSecond));
    EXPECT_TRUE(sdk.isReady("", 9 * kSecond));
}

TEST(AdStandIn, GivesEachConfiguredResultOnTheNextDelivery) {
    for (ShowResult result : {ShowResult::Finished, ShowResult::Skipped, ShowResult::Failed}) {
        SCOPED_TRACE(std::string(showResultName(result)));
        AdStandIn sdk(AdSettings{AdSettings::Readiness::AfterSeconds, 0.0, result});
        sdk.initialize("1234567", false, 0);
        Recorder rec;
        EXPECT_EQ(sdk.show("rewardedVideo", rec.callback(), kSecond), AdStandIn::ShowStatus::Presented);
        EXPECT_TRUE(rec.results.empty());
        sdk.deliver();
        EXPECT_EQ(rec.results, std::vector<ShowResult>{result});
        // A second delivery finds nothing left, because the first one took the result off the
        // queue.
        sdk.deliver();
        EXPECT_EQ(rec.results.size(), 1u); // exactly once
    }
}

TEST(AdStandIn, ShowBeforeInitialiseFailsAndInitialiseIsOnce) {
    AdStandIn sdk;
    Recorder rec;
    EXPECT_EQ(sdk.show("", rec.callback(), 0), AdStandIn::ShowStatus::NotInitialized);
    sdk.deliver();
    EXPECT_EQ(rec.results, std::vector<ShowResult>{ShowResult::Failed});

    // A rejected empty id leaves the object uninitialised, so the next call with a real id can
    // still start it.
    EXPECT_EQ(sdk.initialize("", false, 0), AdStandIn::InitResult::MissingGameId);
    EXPECT_FALSE(sdk.isInitialized());
    EXPECT_EQ(sdk.initialize("42", false, 0), AdStandIn::InitResult::Started);
    // Both the id and the test flag differ from the first start, so the checks below show that
    // neither was overwritten.
    EXPECT_EQ(sdk.initialize("43", true, 0), AdStandIn::InitResult::AlreadyStarted);
    EXPECT_EQ(sdk.gameId(), "42");
    EXPECT_FALSE(sdk.testMode());
}

TEST(AdStandIn, ShowFromACallbackWaitsForTheFollowingDelivery) {
    AdStandIn sdk;
    sdk.initialize("42", false, 0);
    std::vector<std::string> log;
    sdk.show("", [&](ShowResult) {
        log.push_back("first");
        // This show is made while deliver is running. Its result has to wait for the next call,
        // otherwise a callback that shows again could keep a single delivery going.
        sdk.show("", [&](ShowResult) { log.push_back("second"); }, 0);
    }, 0);
    sdk.show("", nullptr, 0); // an empty callback is allowed
    sdk.deliver();
    EXPECT_EQ(log, std::vector<std::string>{"first"});
    sdk.deliver();
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second"}));
}

class HeldPresenter : public AdPresenter {
public:
    void present(std::string_view placement, ShowCallback done) override {
        // The view is copied into a string because the text it points to need not outlive this
        // call.
        placements.emplace_back(placement);
        held = std::move(done);
    }
    std::vector<std::string> placements;
    ShowCallback held;
};

TEST(AdStandIn, APresenterDecidesWhenAndHowTheAdvertEnds) {
    AdStandIn sdk(AdSettings{AdSettings::Readiness::AfterSeconds, 0.0, ShowResult::Finished});
    HeldPresenter presenter;
    sdk.setPresenter(&presenter);
    sdk.initialize("42", false, 0);
    Recorder rec;
    sdk.show("rewardedVideo", rec.callback(), 0);
    EXPECT_EQ(presenter.placements, std::vector<std::string>{"rewardedVideo"});
    sdk.deliver();
    sdk.deliver();
    EXPECT_TRUE(rec.results.empty()); // still on screen
    // Ending the advert only queues its result; the recorder stays empty until the next deliver.
    presenter.held(ShowResult::Skipped);
    EXPECT_TRUE(rec.results.empty());
    sdk.deliver();
    EXPECT_EQ(rec.results, std::vector<ShowResult>{ShowResult::Skipped});
}

TEST(ShowResult, NamesReadBackFromSettingsText) {
    for (ShowResult r : {ShowResult::Finished, ShowResult::Skipped, ShowResult::Failed}) {
        EXPECT_EQ(parseShowResult(showResultName(r)), r);
    }
    EXPECT_EQ(parseShowResult("Skipped"), ShowResult::Skipped);
    // Unknown text gives an empty optional and not a default, so the fallback is left to the
    // caller.
    EXPECT_FALSE(parseShowResult("skip").has_value());
    EXPECT_FALSE(parseShowResult("").has_value());
}

} // namespace
} // namespace gw
