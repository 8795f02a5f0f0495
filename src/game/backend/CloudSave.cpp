/*
 * Checks for, downloads and replaces the signed-in user's save file in cloud storage. Each
 * operation first requires a network and a user, then goes through RequestUserData, which covers
 * the screen and builds the path. The answer uncovers the screen before anything else and only
 * then looks at the outcome. A save that was replaced ends in StartOver, which reloads the game
 * from it.
 */
#include "game/account/AccountPopups.h"
#include "game/backend/FirebaseServiceController.h"
#include "game/core/AudioController.h"
#include "game/core/DataController.h"
#include "game/core/ServiceWait.h"
#include "game/core/TimeController.h"
#include "game/ui/PopupController.h"

namespace game {

using platform::Outcome;

namespace {

constexpr const char* NO_USER = "firebaseUser or firebaseUser.UserId is null";

/// Starts the game over from a save that has just been replaced, and brings what is held in memory into line with it.
void StartOver() {
    // Without a fade, so that the old scene plays no frame on the new save.
    Scenes().Load("Loading");
    POPUP->DisableAllPopup();
    AUDIO->ApplyMuteSettings();
    TIME_CONTROLLER->CalculateTimeScale();
    // The language belongs to the device, and was wiped with the rest.
    Locale().SetLanguage(Locale().Current().name);
}

} // namespace

void FirebaseServiceController::CheckUserDataInStorage() {
    if (!DATA->RequireInternet()) return;
    if (!firebaseUser) return LogError("Can't connect to database.");
    const auto onAnswer = [this](const Outcome& outcome) {
        ShowBusy(false);
        // The count must already include the sign-in that led here: 1 means the first on this
        // device, and any other value takes the path that asks nothing.
        const bool isFirstSignIn = NumberOfSignedIn() == 1;
        if (outcome.Succeeded()) {
            LogInfo("User data file exists");
            if (!isFirstSignIn) return DownloadUserData();
            POPUP->ShowPopup(POPUP->restoreSaveDataPopup);
        } else if (outcome.Canceled()) {
            LogWarning("Task check user data in storage was canceled.");
        } else if (outcome.errorCode == platform::StorageBucket::OBJECT_NOT_FOUND) {
            // Only this error proves that there is no file. Other failures must stay out of this
            // branch, because StartNewSave would upload an empty save over one that may exist.
            LogWarning("User data file does not exist");
            if (!isFirstSignIn) return StartNewSave();
            POPUP->ShowPopup(POPUP->noDataSavedPopup);
        } else {
            LogError("Error checking user data file existence:{}", outcome.error);
        }
    };
    RequestUserData(
        [&](const std::string& path) {
            storageReference->GetMetadata(path, WithinTimeout<>(*this, Guard(this, onAnswer)));
        },
        "Can't connect to database. ");
}

void FirebaseServiceController::DownloadUserData() {
    if (!DATA->RequireInternet()) return;
    if (!firebaseUser) return LogError(NO_USER);
    const auto onAnswer = [](const Outcome& outcome, const std::string& json) {
        ShowBusy(false);
        // The load is tried only after a successful download. If it returns false, the game is not
        // started over.
        if (!outcome.Succeeded() || !DATA->LoadDataFromJson(json)) return LogError("Không thể tải dữ liệu người dùng");
        LogInfo("user data as JSON: {}", json);
        StartOver();
    };
    RequestUserData([&](const std::string& path) {
        storageReference->Download(path, WithinTimeout<std::string>(*this, Guard(this, onAnswer)));
    });
}

void FirebaseServiceController::UploadUserData(bool reloadScene) {
    Upload(DATA->DataToJson(), reloadScene ? StartOver : Callback());
}

void FirebaseServiceController::StartNewSave() {
    // The local save goes only once the empty one is in the cloud.
    Upload(DATA->ResetDataToJson(), [] {
        // The reset comes before StartOver, so that the reloaded game reads the empty save.
        DATA->ResetData();
        StartOver();
    });
}

void FirebaseServiceController::Upload(const std::string& json, Callback onUploaded) {
    if (!DATA->RequireInternet()) return;
    if (!firebaseUser) return LogError(NO_USER);
    const auto onAnswer = [onUploaded](const Outcome& outcome) {
        ShowBusy(false);
        if (!outcome.Succeeded()) return LogError("Failed to upload file: {}", outcome.error);
        LogInfo("File uploaded successfully!");
        DATA->ShowNotice(DATA->saveDataSuccessfullyLocalizedString);
        if (onUploaded) onUploaded();
    };
    // Capturing by reference is enough, because RequestUserData calls this before it returns.
    RequestUserData([&](const std::string& path) {
        storageReference->Upload(path, json, WithinTimeout<>(*this, Guard(this, onAnswer)));
    });
}

void FirebaseServiceController::RequestUserData(const std::function<void(const std::string& path)>& request,
                                                std::string_view errorPrefix) {
    try {
        // Takes an unsigned char because std::isalnum is undefined for negative values.
        const auto isPlain = [](unsigned char c) { return std::isalnum(c) || c == '-' || c == '_'; };
        // The id becomes part of the path, so a slash or a dot in it could name another file.
        // "aB3_x" gives "user_data/aB3_x", while "a/b" or an empty id throws and is logged below.
        if (UserId().empty() || !std::ranges::all_of(UserId(), isPlain))
            throw std::invalid_argument("The user id cannot name a file");
        // Covered before the request starts, so that even an immediate answer uncovers the screen
        // last.
        ShowBusy(true);
        request("user_data/" + UserId());
    } catch (const std::exception& error) {
        // When the request throws, the cover is taken off here instead of by an answer.
        ShowBusy(false);
        LogError("{}{}", errorPrefix, error.what());
    }
}

void FirebaseServiceController::ShowBusy(bool busy) {
    DATA->loadingStatusCanvas->SetActive(busy);
}

} // namespace game
