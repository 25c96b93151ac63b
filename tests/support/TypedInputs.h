#pragma once

#include <QString>
#include <array>
#include <gtest/gtest.h>
#include <string>

// The few texts that every number entry of the four programs is given in the walks of their
// tests (each pasted whole, as the user's paste passes by a box's key filter): a thousands
// separator, a number followed by letters, a fraction, no number at all and a plain digit.
// Each entry stores what it reads them as under its own limits, listed in the same order.
inline constexpr std::array<const char*, 5> TypedInputs = {"1,500", "12abc", "2.5", "abc", "3"};

// What one entry stores for each of the typed inputs, in their order.
using TypedStored = std::array<double, TypedInputs.size()>;

// Gives every entry (each with a name and its expected TypedStored) each typed input in turn:
// enter(entry, text) puts the text into the entry on a fresh worksheet and returns what the
// data file then holds. A failure names the entry and the text.
template <typename Entries, typename Enter>
void WalkTypedInputs(const Entries& entries, const Enter& enter)
{
    for (const auto& entry : entries) {
        for (size_t i = 0; i < TypedInputs.size(); ++i) {
            SCOPED_TRACE(std::string(entry.name) + ": " + TypedInputs[i]);
            EXPECT_DOUBLE_EQ(enter(entry, QString::fromLatin1(TypedInputs[i])), entry.expected[i]);
        }
    }
}
