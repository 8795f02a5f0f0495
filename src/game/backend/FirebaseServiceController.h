/// The game's one owner of the hosted backend. When the backend fails to start, the remote configuration never loads
/// and the game plays on its local texts, without sign-in or cloud save.
#pragma once

#include "game/core/Pref.h"
#include "game/core/Singleton.h"
#include "platform/HostedBackend.h"

namespace platform {
class AppleAuthManager;
}

namespace game {

enum class ResourceType;
enum class LevelLogStatus { Start, Win, Lose, Quit };

class FirebaseServiceController : public SingletonPersistent<FirebaseServiceController> {
public:
    // Start-up and remote configuration (FirebaseServiceController.cpp)

    void Describe(Fields& fields) override;
    void Start() override;

    /// The active remote value, or when that is empty the local text.
    std::string GetRemoteConfigData(const std::string& remoteConfigKey, const std::string& localPath) const;
    std::string GetRemoteConfigData(const std::string& key) const { return GetRemoteConfigData(key, key); }
    std::string GetMailboxData() const { return GetRemoteConfigData("mail_box_and_gift_code_data"); }
    std::string GetDeviceId() const { return GetRemoteConfigData("deviceid_data"); }
    std::string GetPlayProgressUnlockConditionData() const;
    std::string GetBattleEnemyWaveData(int timelineId) const;
    std::string GetDungeonEnemyWaveData(int dungeonId) const;
    std::string GetEventsUnlockConditionData() const { return GetRemoteConfigData("events_unlock_condition_data"); }
    std::string GetInterstitialInfoData() const { return GetRemoteConfigData("interstitial_info"); }
    std::string GetAppUpdateInfor() const { return GetRemoteConfigData("app_update_infor"); }
    std::string GetSurvivalEventWaveData() const { return GetRemoteConfigData("survival_event_enemy_waves_data"); }

    /// Raised once in a run, when the fetch has ended, well or badly.
    Signal<> onFireBaseRemoteConfigLoad;

    // The account (SignIn.cpp). Offline, these and the cloud save's operations only say so.

    bool IsSignedIn() const { return firebaseAuth && firebaseAuth->CurrentUser(); }
    /// "" when nobody is signed in.
    std::string UserId() const { return firebaseUser ? firebaseUser->userId : ""; }
    /// On this device. It survives a reset of the save.
    std::int64_t NumberOfSignedIn() const { return numberOfSignedIn.Get(); }
    void SetNumberOfSignedIn(std::int64_t count) { numberOfSignedIn.Set(count); }

    /// The callbacks run only after a success, and may be empty.
    void SignInWithGoogle(Callback onComplete);
    void SignInWithFacebook(Callback onComplete);
    void SignInWithApple(Callback onComplete);
    void SignInFirebaseAuth(const platform::Credential& credential, Callback onSignInComplete);
    void SignOut(Callback onComplete);

    // The cloud save (CloudSave.cpp). A failure leaves both the local save and the cloud file as they were.

    /// At the first sign-in on this device the player is asked what to do. At a later one the account's save replaces
    /// the local one, and an account that has none starts a new game.
    void CheckUserDataInStorage();
    /// Replaces the local save and starts the game over.
    void DownloadUserData();
    void UploadUserData(bool reloadScene);

    // Hosted analytics (HostedAnalytics.cpp). Each sends one event at once.

    void LogLevelStart(int timeline, int battleId);
    void LogLevelStatus(int timeline, int battleId, LevelLogStatus status);
    /// `playCount` is the number of earlier attempts that were played to their end.
    void LogFirstWinLevel(int timeline, int battleId, int playCount);
    void LogLevelEnd(int timeline, int battleId);
    void LogResourcesEarned(ResourceType type, std::int64_t quantity, const std::string& source);
    void LogResourcesSpent(ResourceType type, std::int64_t quantity, const std::string& source);
    void LogShowAdsReward(const std::string& placement);
    void LogViewedAdsReward(const std::string& placement);

private:
    void BeginServices();
    void InitializeFirebase();
    void FetchDataAsync();
    void FetchComplete(const platform::Outcome& outcome);

    void PrepareAccountProviders();
    void Tick() override;
    /// Whether the game takes a backend sign-in's outcome, given by the timeout at the latest.
    using TakeSignIn = std::function<bool(const platform::Outcome&, const platform::BackendUser&)>;
    /// Asks the backend at once, whatever earlier sign-in has not answered yet. `take` hears how it went by the
    /// timeout. `number` places the sign-in in the order asked: one numbered below the sign-in that the game holds
    /// has failed, however soon it answers. A success that the game does not take, or that answers later, is tidied
    /// away.
    void AskBackendSignIn(std::uint64_t number, const platform::Credential& credential, TakeSignIn take);
    /// The backend has signed in a user whose sign-in the player was told had failed. It is signed out, and an
    /// account that the game holds from a sign-in of this run signs in again, so that a late answer never undoes a
    /// newer sign-in.
    void DropLateSignIn(const platform::BackendUser& user);

    void StartNewSave();
    void Upload(const std::string& json, Callback onUploaded);
    /// Covers the screen and starts a request for the user's cloud file, whose answer must uncover it.
    void RequestUserData(const std::function<void(const std::string& path)>& request,
                         std::string_view errorPrefix = "");
    static void ShowBusy(bool busy);

    platform::DependencyStatus dependencyStatus = platform::DependencyStatus::UnavailableOther;
    std::optional<platform::BackendUser> firebaseUser;
    // Null until the backend has started.
    platform::Authentication* firebaseAuth = nullptr;
    platform::CloudStorage* storage = nullptr;
    platform::StorageBucket* storageReference = nullptr;

    platform::AppleAuthManager* appleAuthManager = nullptr; ///< Null where the platform does not support it.
    bool isGoogleConfigured = false;
    /// The backend sign-in, of this run, that gave `firebaseUser`.
    struct HeldSignIn {
        std::uint64_t number; ///< In the order asked: a sign-in numbered below it is late.
        platform::Credential credential;
    };
    std::optional<HeldSignIn> held;
    std::uint64_t signInsAsked = 0;
    Pref<std::int64_t> numberOfSignedIn{"Number_Of_Signed_In"};
};

} // namespace game
