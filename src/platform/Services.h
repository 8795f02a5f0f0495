/// Everything the game takes from outside, as wired by main(). The services outlive the app that uses them.
#pragma once

namespace platform {

class AccountProviders;
class AdMediation;
class Attribution;
class Audio;
class Clock;
class Device;
class Display;
class Files;
class HostedBackend;
class Http;
class Images;
class Input;
class Notifications;
class PreferenceStore;
class Video;

struct Services {
    Display* display = nullptr;
    Images* images = nullptr;
    Input* input = nullptr;
    Audio* audio = nullptr;
    Video* video = nullptr;
    PreferenceStore* preferences = nullptr;
    Http* http = nullptr;
    Files* files = nullptr;
    Clock* clock = nullptr;
    Device* device = nullptr;

    AdMediation* adMediation = nullptr;
    Attribution* attribution = nullptr;
    HostedBackend* backend = nullptr;
    AccountProviders* accounts = nullptr;
    Notifications* notifications = nullptr;
};

} // namespace platform
