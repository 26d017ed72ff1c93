// Swallows the player's input while cards move by themselves, and the pause
// screen's "any click or key resumes".
#pragma once

#include <QObject>
#include <functional>

namespace vis {

class InputBlocker : public QObject {
public:
    // `onInput` runs for each input event eaten (nothing when empty).
    explicit InputBlocker(std::function<void()> onInput = {}, QObject* parent = nullptr)
        : QObject(parent), onInput_(std::move(onInput)) {}

    // Installs or removes the filter on the application.
    void SetActive(bool active);
    // Only the input sent to an object `ours` accepts is eaten; another
    // window (a message shown meanwhile) keeps its keys and clicks.
    void LimitTo(std::function<bool(const QObject*)> ours) { ours_ = std::move(ours); }
    bool IsActive() const { return active_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void()> onInput_;
    std::function<bool(const QObject*)> ours_;
    bool active_ = false;
};

// Mouse buttons, wheel, keys and non-client clicks.
bool IsPlayerInput(const QEvent& event);

}  // namespace vis
