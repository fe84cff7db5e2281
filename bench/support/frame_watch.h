#pragma once

// Watches the frames a window presents: stamps every presented frame and, once armed, finds the
// first frame whose synchronisation saw `shows()` true, the moment it was presented and how many
// frames were synchronised from the arming to it (1: the first frame after it).
#include <QObject>
#include <QQuickWindow>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <vector>

namespace zk::bench {

class FrameWatch
{
public:
    using Clock = std::chrono::steady_clock;

    explicit FrameWatch(QQuickWindow &window)
    {
        // The render loop synchronises a frame while the GUI thread waits, then renders and
        // presents it before it synchronises the next.
        QObject::connect(
            &window, &QQuickWindow::beforeSynchronizing, &window,
            [this] {
                const int frame = ++_syncs;
                if (_armed.load() && _shows && _shows()) {
                    _armed.store(false);
                    _pending.store(frame);
                }
            },
            Qt::DirectConnection);
        QObject::connect(
            &window, &QQuickWindow::frameSwapped, &window,
            [this] {
                const Clock::time_point now = Clock::now();
                {
                    std::lock_guard lock(_mutex);
                    _swaps.push_back(now);
                }
                const int frame = _syncs.load();
                if (_pending.load() == frame) {
                    _shown_at = now;
                    _shown_frames.store(frame - _armed_at_sync.load());
                    _pending.store(-1);
                }
            },
            Qt::DirectConnection);
    }

    // Looks for the first frame synchronised from now on for which `shows` answers true; it is
    // called while the GUI thread waits, so it may read the items.
    void arm(std::function<bool()> shows)
    {
        _shows = std::move(shows);
        _shown_frames.store(-1);
        _pending.store(-1);
        _armed_at_sync.store(_syncs.load());
        _armed.store(true);
    }

    void disarm() { _armed.store(false); }

    // Frames from the arming to the one that showed it, or -1 while none has.
    int shown_frames() const { return _shown_frames.load(); }
    Clock::time_point shown_at() const { return _shown_at; }

    // The median time between presented frames so far, in ms.
    double median_interval_ms() const
    {
        std::vector<double> gaps;
        {
            std::lock_guard lock(_mutex);
            for (std::size_t i = 1; i < _swaps.size(); ++i)
                gaps.push_back(std::chrono::duration<double, std::milli>(_swaps[i] - _swaps[i - 1]).count());
        }
        if (gaps.empty())
            return 0;
        std::nth_element(gaps.begin(), gaps.begin() + gaps.size() / 2, gaps.end());
        return gaps[gaps.size() / 2];
    }

private:
    std::function<bool()> _shows;
    std::atomic<int> _syncs{0};
    std::atomic<bool> _armed{false};
    std::atomic<int> _armed_at_sync{0};
    std::atomic<int> _pending{-1};
    std::atomic<int> _shown_frames{-1};
    Clock::time_point _shown_at;
    mutable std::mutex _mutex;
    std::vector<Clock::time_point> _swaps;
};

} // namespace zk::bench
