// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

// The message box's flag word and result codes, shared by the engine and the window.
// Bits 0-2 of the flag word: the kind; bits 8-11: the answer buttons.
inline constexpr std::uint16_t MsgKindWarning = 0;
inline constexpr std::uint16_t MsgKindError = 1;
inline constexpr std::uint16_t MsgKindInformation = 2;
inline constexpr std::uint16_t MsgKindQuestion = 3;
inline constexpr std::uint16_t MsgKindWait = 4;

inline constexpr std::uint16_t MsgButtonYes = 0x0100;
inline constexpr std::uint16_t MsgButtonNo = 0x0200;
inline constexpr std::uint16_t MsgButtonOk = 0x0400;
inline constexpr std::uint16_t MsgButtonCancel = 0x0800;

inline constexpr std::uint16_t MsgResultNone = 0;
inline constexpr std::uint16_t MsgResultOk = 1;
inline constexpr std::uint16_t MsgResultCancel = 2;
inline constexpr std::uint16_t MsgResultYes = 3;
inline constexpr std::uint16_t MsgResultNo = 4;
