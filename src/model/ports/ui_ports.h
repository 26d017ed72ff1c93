// The ports a game reaches the outside world through, one per concern, each
// bound to whoever implements it at the moment: the headless stand-ins in
// tests and tools, and in the program the objects of the main window once it
// exists (quiet stand-ins before and after it).
#pragma once

#include <concepts>

#include "model/ports/card_motion_port.h"
#include "model/ports/clock_port.h"
#include "model/ports/command_port.h"
#include "model/ports/dialog_port.h"
#include "model/ports/panel_port.h"
#include "model/ports/sound_port.h"
#include "model/ports/table_view_port.h"

namespace vis {

// One object that implements every port, such as HeadlessUi.
template <class T>
concept ImplementsEveryUiPort = std::derived_from<T, DialogPort> &&
    std::derived_from<T, TableViewPort> && std::derived_from<T, CardMotionPort> &&
    std::derived_from<T, SoundPort> && std::derived_from<T, ClockPort> &&
    std::derived_from<T, PanelPort> && std::derived_from<T, CommandPort>;

class UiPorts {
public:
    template <ImplementsEveryUiPort AllPorts>
    explicit UiPorts(AllPorts& all)
        : dialogs_(&all),
          table_(&all),
          motion_(&all),
          sounds_(&all),
          clock_(&all),
          panels_(&all),
          commands_(&all) {}

    DialogPort& Dialogs() const { return *dialogs_; }
    TableViewPort& Table() const { return *table_; }
    CardMotionPort& Motion() const { return *motion_; }
    SoundPort& Sounds() const { return *sounds_; }
    ClockPort& Clock() const { return *clock_; }
    PanelPort& Panels() const { return *panels_; }
    CommandPort& Commands() const { return *commands_; }

    void BindDialogs(DialogPort& port) { dialogs_ = &port; }
    void BindTable(TableViewPort& port) { table_ = &port; }
    void BindMotion(CardMotionPort& port) { motion_ = &port; }
    void BindSounds(SoundPort& port) { sounds_ = &port; }
    void BindClock(ClockPort& port) { clock_ = &port; }
    void BindPanels(PanelPort& port) { panels_ = &port; }
    void BindCommands(CommandPort& port) { commands_ = &port; }

private:
    DialogPort* dialogs_;
    TableViewPort* table_;
    CardMotionPort* motion_;
    SoundPort* sounds_;
    ClockPort* clock_;
    PanelPort* panels_;
    CommandPort* commands_;
};

}  // namespace vis
