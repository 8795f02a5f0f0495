/*
 * Signs players in and out of the game against a configurable backend and checks what becomes of
 * the local save, the file in the cloud, the screen and the signed-in user. Start prepares the
 * local save and the cloud file, SignIn goes through the popup as a player would, and Expect
 * checks the state that is left. Configure sets how the services answer: with a failure, a
 * cancellation or a delay. Time is advanced by Wait, so the tests of timeouts depend on the order
 * in which delays are set, calls are made and seconds pass.
 */
#include "game/account/AccountPopups.h"
#include "game/backend/FirebaseServiceController.h"
#include "game/core/AudioController.h"
#include "game/core/DataController.h"
#include "game/menu/SettingPopup.h"
#include "game/ui/PopupController.h"
#include "platform/Files.h"
#include "support/GameTest.h"

namespace game {
namespace {

using namespace testing;

// Differs from the local save in two visible ways: 900 gems instead of 5, and music switched off.
const std::string CLOUD_SAVE = R"({"IntegerPrefs": [{"Key": "Music", "Value": 0}],
                                   "StringPrefs": [{"Key": "Gems", "Value": "900"}]})";

class CloudSaveTest : public support::GameTest {
protected:
    /// Starts with 5 gems, that many earlier sign-ins, and that file in the first test account, if any.
    void Start(int signIns, const std::string& cloudFile = "") {
        StartGame();
        // This sign-in serves to learn the user id, which names the cloud file. The id is read
        // before the sign-out, which empties it. The file, the count and the gems are set
        // afterwards, so that the sign-in itself can neither restore the file nor change the
        // numbers the test starts from.
        FIREBASE_SERVICE->SignInFirebaseAuth({"google.com", "player1"}, {});
        Wait(1);
        path = "backend/storage/user_data/" + FIREBASE_SERVICE->UserId();
        FIREBASE_SERVICE->SignOut({});
        POPUP->DisableAllPopup();
        if (!cloudFile.empty()) Platform().files->Write(path, cloudFile);
        FIREBASE_SERVICE->SetNumberOfSignedIn(signIns);
        Prefs().SetString("Gems", "5");
    }

    void SignIn() {
        // FirstAccountButton leads to the same user as player1 in Start, so the popup finds the
        // file that Start wrote.
        POPUP->ShowPopup(POPUP->signInPopup);
        Play("wait 1\ntap GoogleButton\ntap FirstAccountButton\nwait 1");
    }

    void Expect(const std::string& gems, const std::string& scene) {
        EXPECT_EQ(Prefs().GetString("Gems", "0"), gems);
        // Loading means that the save was replaced and the game starts over with it; Game means
        // that play went on where it was.
        EXPECT_EQ(Scenes().CurrentName(), scene);
        EXPECT_FALSE(IsShown("LoadingStatusCanvas"));
        EXPECT_EQ(POPUP->Top(), nullptr);
    }

    /// The game and the backend agree on who is signed in; "" is nobody.
    static std::string SignedIn() {
        // The file is absent while nobody is signed in. Comparing it with the game's own view
        // catches a late answer that changed one of the two alone.
        const std::optional<std::string> backendUser = Platform().files->Read("backend/current_user");
        EXPECT_EQ(FIREBASE_SERVICE->IsSignedIn(), backendUser.has_value());
        EXPECT_EQ(FIREBASE_SERVICE->UserId(), backendUser.value_or(""));
        return backendUser.value_or("");
    }

    std::optional<std::string> CloudFile() const { return Platform().files->Read(path); }
    // Optional makes an absent file fail the match, and the pattern leaves the white space between
    // key and value open.
    static auto HoldsGems(const std::string& gems) {
        return Optional(ContainsRegex("\"Gems\",\\s*\"Value\": \"" + gems + '"'));
    }

    std::string path;
};

TEST_F(CloudSaveTest, AFirstSignInWithACloudFileMayRestoreIt) {
    Play("set Language \"Spanish\"");
    Relaunch();
    Start(0, CLOUD_SAVE);
    SignIn();
    Play("tap RestoreButton\nwait 1");
    Expect("900", "Loading");
    // The music setting of the restored file applies before the game has loaded again.
    EXPECT_TRUE(AUDIO->musicSource->IsMuted());
    // The cloud file holds no language, and the one chosen before is kept. The count goes from 0
    // to 1 with this sign-in.
    Play("expect Language \"Spanish\"\nexpect Number_Of_Signed_In \"1\"");
    StartGame();
    EXPECT_EQ(TextOf("GemCounter/QuantityText"), "900");
    Restart();
    EXPECT_TRUE(FIREBASE_SERVICE->IsSignedIn());
}

TEST_F(CloudSaveTest, AFirstSignInWithACloudFileMayOverwriteIt) {
    Start(0, CLOUD_SAVE);
    SignIn();
    Play("tap OverwriteButton\nwait 1");
    Expect("5", "Game");
    EXPECT_THAT(CloudFile(), HoldsGems("5"));
}

TEST_F(CloudSaveTest, AFirstSignInWithoutACloudFileAsksBeforeItUploads) {
    Start(0);
    SignIn();
    Play("tap NoDataSavedPopup/NoButton\nwait 1");
    EXPECT_EQ(CloudFile(), std::nullopt);
    // The refusal uploaded nothing and is not final: checking again brings the same question back.
    FIREBASE_SERVICE->CheckUserDataInStorage();
    Play("wait 1\ntap NoDataSavedPopup/YesButton\nwait 1");
    Expect("5", "Game");
    EXPECT_THAT(CloudFile(), HoldsGems("5"));
}

TEST_F(CloudSaveTest, ALaterSignInRestoresWithoutAQuestion) {
    // The count of 1 is what sets this apart from the first test: with an earlier sign-in on
    // record, the file is restored without asking.
    Start(1, CLOUD_SAVE);
    SignIn();
    Expect("900", "Loading");
}

TEST_F(CloudSaveTest, ALaterSignInWithoutACloudFileStartsANewGame) {
    Start(1);
    SignIn();
    // The 5 local gems are dropped as well, and the new save with 0 gems is uploaded in place of
    // the absent file.
    Expect("0", "Loading");
    EXPECT_THAT(CloudFile(), HoldsGems("0"));
    EXPECT_EQ(FIREBASE_SERVICE->NumberOfSignedIn(), 2);
}

TEST_F(CloudSaveTest, ASaveReachesASecondProfileThroughASharedBucket) {
    const support::ScratchFolder bucket;
    const std::string settings = fmt::format("standIns: {{storage: {{folder: '{}'}}}}", bucket.path.string());
    Configure(settings);
    Start(0);
    SignIn();
    Play("tap YesButton\nwait 1");

    // The second profile has no save of its own and reaches the first one's file through the
    // shared folder alone, so the 5 gems must have come from there.
    options.profile /= "second";
    Relaunch();
    Configure(settings);
    StartGame();
    SignIn();
    Play("tap RestoreButton\nwait 1");
    Expect("5", "Loading");
}

TEST_F(CloudSaveTest, NoFailureTouchesEitherSave) {
    Start(1);
    const struct {
        const char *settings, *cloudFile, *line;
    } cases[] = {
        {"accounts: {login: fail}", "", "Google sign in failed: "},
        {"accounts: {login: ok}, backend: {signIn: fail}", "", "Firebase Auth sign in failed: "},
        {"backend: {signIn: ok}, storage: {metadata: fail}", "", "Error checking user data file existence:"},
        {"storage: {metadata: cancel}", "", "Task check user data in storage was canceled."},
        {"storage: {metadata: ok, upload: fail}", "", "Failed to upload file: "},
        {"storage: {download: fail}", "{}", "Không thể tải dữ liệu người dùng"},
        {"storage: {download: ok}", "{\"IntegerPrefs\": [", "Không thể tải dữ liệu người dùng"},
    };
    // Settings stay in force from one case to the next, so a case first mends what the one before
    // it broke, as login: ok does after login: fail. Cloud files stay too, which is why the cases
    // without one come first. With one earlier sign-in no question is asked, so a failed upload
    // must stop the new game before the local 5 gems are lost.
    for (const auto& [settings, cloudFile, line] : cases) {
        SCOPED_TRACE(settings);
        // A capture for this case alone keeps a line logged by an earlier case from satisfying the
        // check.
        const desktop::LogCapture thisCase;
        Configure(fmt::format("standIns: {{{}}}", settings));
        if (*cloudFile) Platform().files->Write(path, cloudFile);
        SignIn();
        Expect("5", "Game");
        EXPECT_EQ(CloudFile().value_or(""), cloudFile);
        EXPECT_TRUE(thisCase.Contains(line));
    }
}

TEST_F(CloudSaveTest, EachProviderSignsInToAUserOfItsOwnOrIsCancelled) {
    // The cancelled file check ends a sign-in right after the backend's answer, so no question
    // about the save gets in the way of the next one.
    Configure("standIns: {accounts: {appleSupported: true}, storage: {metadata: cancel}}");
    StartGame();
    using Service = FirebaseServiceController;
    std::set<std::string> users;
    for (const auto signIn : {&Service::SignInWithGoogle, &Service::SignInWithFacebook, &Service::SignInWithApple}) {
        const auto record = [&] { users.insert(FIREBASE_SERVICE->UserId()); };
        std::invoke(signIn, *FIREBASE_SERVICE, record);
        EXPECT_TRUE(IsShown("LoadingStatusCanvas"));
        Play("tap CancelSignInButton\nwait 1");
        EXPECT_FALSE(IsShown("LoadingStatusCanvas"));
        EXPECT_FALSE(FIREBASE_SERVICE->IsSignedIn());

        std::invoke(signIn, *FIREBASE_SERVICE, record);
        Play("tap SecondAccountButton\nwait 1");
        FIREBASE_SERVICE->SignOut({});
        EXPECT_EQ(FIREBASE_SERVICE->UserId(), "");
    }
    // The set merges equal ids, so three entries mean three different users. A callback after a
    // cancelled sign-in would add an empty id and make a fourth.
    EXPECT_THAT(users, ElementsAre(SizeIs(28), SizeIs(28), SizeIs(28)));
}

TEST_F(CloudSaveTest, ASignInThatCannotReachTheBackendUncoversTheScreen) {
    Configure("standIns: {backend: {available: false}}");
    StartGame();
    SignIn();
    Expect("0", "Game");
    // Without a network the sign-in stops before the player is asked for an account.
    Play("network off");
    FIREBASE_SERVICE->SignInWithFacebook({});
    EXPECT_FALSE(IsShown("AccountChooser"));
    EXPECT_EQ(FIREBASE_SERVICE->NumberOfSignedIn(), 0);
}

TEST_F(CloudSaveTest, AServiceThatNeverAnswersFailsAfterItsTimeoutAndUncoversTheScreen) {
    Start(1, CLOUD_SAVE);
    Configure("standIns: {storage: {metadata: cancel}}");
    // Signs in while answers are still quick, since the three calls below need a user. The
    // cancelled file check leaves the local save and the cloud file as they are.
    FIREBASE_SERVICE->SignInFirebaseAuth({"google.com", "player1"}, {});
    Wait(1);
    Configure("standIns: {latency: 100000}");
    const std::function<void()> waits[] = {
        [] { FIREBASE_SERVICE->UploadUserData(false); },
        [] { FIREBASE_SERVICE->DownloadUserData(); },
        [] { FIREBASE_SERVICE->CheckUserDataInStorage(); },
    };
    for (const auto& wait : waits) {
        wait();
        // The timeout lies between 29 and 30.5 s: the screen is still covered at the first check
        // and free at the second.
        Wait(29);
        EXPECT_TRUE(IsShown("LoadingStatusCanvas"));
        Wait(1.5);
        EXPECT_FALSE(IsShown("LoadingStatusCanvas"));
    }
    EXPECT_EQ(CloudFile(), CLOUD_SAVE);

    FIREBASE_SERVICE->SignOut({});
    const desktop::LogCapture signIn;
    FIREBASE_SERVICE->SignInFirebaseAuth({"google.com", "player1"}, {});
    Wait(30.5);
    EXPECT_TRUE(signIn.Contains("Firebase Auth sign in failed: "));
    Expect("5", "Game");
}

TEST_F(CloudSaveTest, AProviderIsGivenTheTimeoutOnceThePlayerHasChosen) {
    Configure("standIns: {accounts: {appleSupported: true}}");
    StartGame();
    Configure("standIns: {latency: 40}");
    using Service = FirebaseServiceController;
    const std::pair<void (Service::*)(Callback), const char*> cases[] = {
        {&Service::SignInWithGoogle, "Google sign in failed: "},
        {&Service::SignInWithFacebook, "Facebook sign in canceled."},
        {&Service::SignInWithApple, "Apple sign in failed:"},
    };
    for (const auto& [signIn, line] : cases) {
        SCOPED_TRACE(line);
        const desktop::LogCapture thisCase;
        std::invoke(signIn, *FIREBASE_SERVICE, Callback());
        // The time the player takes to choose does not count: after 100 s the screen is still
        // waiting, and the timeout starts with the tap.
        Wait(100);
        EXPECT_TRUE(IsShown("LoadingStatusCanvas"));
        Play("tap FirstAccountButton");
        Wait(29);
        EXPECT_TRUE(IsShown("LoadingStatusCanvas"));
        Wait(1.5);
        EXPECT_FALSE(IsShown("LoadingStatusCanvas"));
        EXPECT_TRUE(thisCase.Contains(line));
        // The provider's answer takes 40 s, and this wait passes it at 40.5 s. It comes after the
        // failure was shown and must not sign anyone in.
        Wait(10);
        EXPECT_FALSE(FIREBASE_SERVICE->IsSignedIn());
    }
    EXPECT_EQ(FIREBASE_SERVICE->NumberOfSignedIn(), 0);
}

TEST_F(CloudSaveTest, ASignInThatAnswersAfterItsTimeoutChangesNothingThatThePlayerWasTold) {
    const auto signInLate = [](const std::string& account) {
        // The delay is fixed when the call is made, so this sign-in alone takes 40 s, ten more
        // than the timeout, and whatever follows is answered in 0.1 s.
        Configure("standIns: {latency: 40}");
        FIREBASE_SERVICE->SignInFirebaseAuth({"google.com", account}, {});
        Configure("standIns: {latency: 0.1}");
    };
    Configure("standIns: {storage: {metadata: cancel}}");
    Start(1);
    const std::string player1 = path.substr(path.rfind('/') + 1);
    const desktop::LogCapture signIns;
    {
        SCOPED_TRACE("alone");
        signInLate("player1");
        Wait(30.5);
        EXPECT_TRUE(signIns.Contains("Firebase Auth sign in failed: "));
        EXPECT_FALSE(IsShown("LoadingStatusCanvas"));
        // The answer arrives 40 s after the call, so the backend signs the user in when the game
        // has already reported a failure; that has to be undone on both sides, and the count stays
        // at 1.
        Wait(10);
        EXPECT_EQ(SignedIn(), "");
        EXPECT_EQ(FIREBASE_SERVICE->NumberOfSignedIn(), 1);
        POPUP->ShowPopup(POPUP->settingPopup);
        Wait(1);
        EXPECT_TRUE(IsShown("SignInButton"));
        EXPECT_EQ(TextOf("UidText"), "UID: ...");
        Play("tap SignInButton\nwait 1\ntap GoogleButton\ntap FirstAccountButton\nwait 1");
        EXPECT_EQ(SignedIn(), player1);
    }
    {
        SCOPED_TRACE("a second sign-in meanwhile");
        FIREBASE_SERVICE->SignOut({});
        POPUP->DisableAllPopup();
        signInLate("player1");
        Wait(30.5);
        FIREBASE_SERVICE->SignInFirebaseAuth({"google.com", "player2"}, {});
        // Passes the late answer to player1 at 40 s, after player2 has signed in at about 30.6 s.
        // The newer user must remain.
        Wait(12);
        EXPECT_THAT(SignedIn(), AllOf(Not(IsEmpty()), Ne(player1)));
        EXPECT_FALSE(IsShown("LoadingStatusCanvas"));
    }
    {
        SCOPED_TRACE("a sign-out meanwhile, from the account that the second gave");
        signInLate("player1");
        Wait(30.5);
        FIREBASE_SERVICE->SignOut({});
        // The late answer comes after the sign-out and must bring back neither player1 nor
        // player2.
        Wait(12);
        EXPECT_EQ(SignedIn(), "");
    }
    {
        SCOPED_TRACE("an older sign-in that answers in time, after a newer one");
        Configure("standIns: {latency: 20}");
        FIREBASE_SERVICE->SignInFirebaseAuth({"google.com", "player1"}, {});
        Configure("standIns: {latency: 0.1}");
        Wait(1);
        FIREBASE_SERVICE->SignInFirebaseAuth({"google.com", "player2"}, {});
        // Here player1's answer comes after 20 s, within its timeout, but player2 has signed in
        // meanwhile; the order of the calls decides, not that of the answers.
        Wait(30);
        EXPECT_THAT(SignedIn(), AllOf(Not(IsEmpty()), Ne(player1)));
        EXPECT_FALSE(IsShown("LoadingStatusCanvas"));
    }
    {
        SCOPED_TRACE("a newer sign-in that cannot sign in again after a late answer");
        FIREBASE_SERVICE->SignOut({});
        signInLate("player1");
        Wait(30.5);
        FIREBASE_SERVICE->SignInFirebaseAuth({"google.com", "player2"}, {});
        // Set after player2's call, so it delays just what comes later. At 40 s player1's late
        // answer makes the game sign player2 in again, which now takes 5 s. The failure set at
        // 41.5 s meets that attempt before it ends at about 45 s, and nobody is left signed in.
        Configure("standIns: {latency: 5}");
        Wait(11);
        Configure("standIns: {backend: {signIn: fail}}");
        Wait(5);
        EXPECT_EQ(SignedIn(), "");
        EXPECT_TRUE(signIns.Contains("The account could not sign in again: "));
    }
}

TEST_F(CloudSaveTest, ARetryAMinuteAfterASignInThatAnswersAnHourLateSignsIn) {
    Configure("standIns: {storage: {metadata: cancel}}");
    Start(1);
    const std::string player1 = path.substr(path.rfind('/') + 1);
    for (const std::string hanging : {"player1", "player2"}) {
        SCOPED_TRACE("the hour-long sign-in is " + hanging + "'s");
        FIREBASE_SERVICE->SignOut({});
        POPUP->DisableAllPopup();
        const std::int64_t signIns = FIREBASE_SERVICE->NumberOfSignedIn();
        Configure("standIns: {latency: 3600}");
        FIREBASE_SERVICE->SignInFirebaseAuth({"google.com", hanging}, {});
        Configure("standIns: {latency: 0.1}");
        Wait(60);
        SignIn();
        EXPECT_EQ(SignedIn(), player1);
        // Lets the hour-long answer arrive, for the same account in the first round and for
        // another in the second. Neither may replace the user of the retry or be counted as a
        // further sign-in.
        Wait(3600);
        EXPECT_EQ(SignedIn(), player1);
        EXPECT_EQ(FIREBASE_SERVICE->NumberOfSignedIn(), signIns + 1);
    }
}

TEST_F(CloudSaveTest, AUserIdNeverLeadsOutOfItsFolder) {
    // Written before the game starts, so that the game takes this id for its signed-in user. The
    // upload must then end with the one logged error, without a covered screen.
    Platform().files->Write("backend/current_user", "../other");
    StartGame();
    FIREBASE_SERVICE->UploadUserData(false);
    Wait(1);
    Expect("0", "Game");
    EXPECT_THAT(log.Errors(), ElementsAre("The user id cannot name a file"));
}

TEST_F(CloudSaveTest, TheSettingsSignInSaveAndSignOut) {
    Start(0);
    POPUP->ShowPopup(POPUP->settingPopup);
    Wait(1);
    EXPECT_EQ(TextOf("UidText"), "UID: ...");
    // Without a user the save button leads to the sign-in. Declining the upload afterwards still
    // leaves the player signed in, and the id is shown by its first 15 characters.
    Play("tap SaveButton\nwait 1\ntap GoogleButton\ntap FirstAccountButton\nwait 1\ntap NoButton\nwait 1");
    EXPECT_EQ(TextOf("UidText"), "UID: " + FIREBASE_SERVICE->UserId().substr(0, 15) + "...");
    Play("tap CopyUidTextButton\ntap SaveButton\nwait 1");
    EXPECT_THAT(CloudFile(), HoldsGems("5"));

    // Offline, the confirmed sign-out does nothing and its question stays open, so the same button
    // works once the network is back.
    Play("tap SignOutButton\nwait 1\nnetwork off\ntap YesButton\nwait 1");
    EXPECT_TRUE(FIREBASE_SERVICE->IsSignedIn());
    Play("network on\ntap YesButton\nwait 1\nuntil SignInButton 0");
    EXPECT_FALSE(IsShown("CopyUidTextButton"));
    EXPECT_EQ(TextOf("UidText"), "UID: ...");
}

TEST_F(CloudSaveTest, AnEvolutionEndsWithThePrompt) {
    // With nobody signed in, the evolution asks for a sign-in; a signed-in player has another
    // prompt, as the next test shows.
    Play("set Coins \"1000000\"\nset Number_Of_Time_Play_Battle 9");
    StartGame();
    Play("tap EvolutionTab\nwait 1\ntap EvolveButton\nuntil SignInPromptPopup/GoogleButton 3");
}

TEST_F(CloudSaveTest, EachPromptComesUntilItIsTurnedOff) {
    Start(0);
    for (const std::string prompt : {"SignInPromptPopup", "SaveDataPromptPopup"}) {
        ShowCloudSavePrompt();
        Play("wait 1\ntap " + prompt + "/CloseButton\nwait 1");
        ShowCloudSavePrompt();
        // Closing the prompt without the toggle let it come again; closing it with the toggle on
        // turns it off, so the third call shows nothing.
        Play("wait 1\ntap DontShowAgainToggle\ntap " + prompt + "/CloseButton\nwait 1");
        ShowCloudSavePrompt();
        EXPECT_EQ(POPUP->Top(), nullptr);
        // Signs a user in for the second round, where the prompt to save takes the place of the
        // prompt to sign in. The two are turned off separately.
        Platform().files->Write("backend/current_user", "someone");
    }
    Play("expect Sign_In_Prompt_Popup_Show_Again \"False\"\nexpect Save_Data_Prompt_Popup_Show_Again \"False\"");
}

} // namespace
} // namespace game
