#pragma once

#include "core/round_clock.h"

#include <functional>

namespace zk {

class Ads;
class AppState;
class Device;
class Feedback;
class PlayGames;
class ProgressRecorder;
class RoundRecording;
class SaveManager;
class Scheduler;
class ShareManager;

// The long-lived services a screen may use, handed to every screen by the root before its setup.
// A pointer is null only where a test leaves a service out.
struct ScreenServices
{
    AppState *app_state = nullptr;
    SaveManager *save_manager = nullptr;
    // Records rounds and shares in the save store and sums up what it holds.
    ProgressRecorder *progress_recorder = nullptr;
    Feedback *feedback = nullptr;
    Ads *ads = nullptr;
    PlayGames *play_games = nullptr;
    ShareManager *share_manager = nullptr;
    // The phone (or the desktop standing in for it): mobile or not, vibration, safe area.
    Device *device = nullptr;
    // One-shot waits of a screen (input locks, captions, timeouts), so tests can step them.
    Scheduler *scheduler = nullptr;
    // The clock rounds run on (µs), and the one input stamps are read against; empty: the steady clock.
    RoundClock::UsecSource round_clock{};
    RoundClock::UsecSource input_clock{};
    // Seeds each round's random draws; empty: a seed from the clock.
    std::function<quint64()> round_seed{};
    // Records a finished round with every service that keeps it.
    RoundRecording *round_recording = nullptr;
};

} // namespace zk
