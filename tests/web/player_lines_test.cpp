// The record of the game keeps the player's lines, and only the player's:
// an answer of the game on the command line, sent on with Enter, is not one.
#include "presentation/web/player_lines.h"

#include <gtest/gtest.h>

namespace raketa {
namespace {

TEST(PlayerLines, WhatThePlayerTypedAndSentIsTheirs) {
  PlayerLines lines;
  lines.Typed("p");
  lines.Typed("prohledej m\xEDstnost");
  EXPECT_EQ(lines.Sent("prohledej m\xEDstnost"), "prohledej m\xEDstnost");
  // Enter again on the same line, without typing: the line was taken.
  EXPECT_EQ(lines.Sent("prohledej m\xEDstnost"), std::nullopt);
}

TEST(PlayerLines, TheGamesAnswerOnTheLineIsNotThePlayers) {
  PlayerLines lines;
  lines.Typed("skoc");
  // The game answered on the line; the player pressed Enter over it.
  EXPECT_EQ(lines.Sent("nech\xE1pu co m\xE1m d\xECl" "at ..."), std::nullopt);
}

TEST(PlayerLines, EmptyAndBlankLinesAreNoLines) {
  PlayerLines lines;
  lines.Typed("");
  EXPECT_EQ(lines.Sent(""), std::nullopt);
  lines.Typed("   ");
  EXPECT_EQ(lines.Sent("   "), std::nullopt);
}

}  // namespace
}  // namespace raketa
