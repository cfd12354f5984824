// Lines closed with Enter while a room text is drawn: the text is finished
// at once, as Tab finishes it, and the line is carried out in the next
// frame; lines closed one after another go five frames apart, and what the
// player was still typing comes back with the next key.
#include <gtest/gtest.h>

#include <string>

#include "support/rig.h"

namespace raketa::test {
namespace {

// Room 2 of an empty world with a long text still to be typed: two rows of
// forty characters, the last one a 'Z'.
void TextBeingTyped(Rig& rig) {
  rig.StartPlay(2);
  WriteFile("texty/m2.dat", std::string(40, 'a') + "\r\n" + std::string(39, 'b') + "Z");
  OpenRoomText(rig.g, "texty\\m2.dat");
  rig.w.Room(2).FirstVisit = 1;
  rig.g.NarrationPending = true;
}

bool Drawn(const Rig& rig, const std::string& text) {
  for (const std::string& t : rig.DrawnTexts()) {
    if (t == text) return true;
  }
  return false;
}

TEST(SentLines, ALineSentDuringTheTextFinishesItAndIsCarriedOutInTheNextFrame) {
  Rig rig;
  TextBeingTyped(rig);
  rig.Frame(3);  // three characters typed
  rig.ClearLogs();
  rig.Type("prohledej");
  rig.PressEnter();
  rig.Frame();
  EXPECT_FALSE(rig.g.NarrationPending);
  EXPECT_TRUE(Drawn(rig, "Z")) << "the text's last character is on the screen";
  EXPECT_EQ(rig.w.Room(2).FirstVisit, 0);
  EXPECT_EQ(rig.w.Room(2).Searched, 1);
  EXPECT_EQ(rig.LineUtf8(), "OK....");
  EXPECT_TRUE(rig.g.SentLines.empty());
  EXPECT_FALSE(rig.g.EnterWhileTelling);
}

TEST(SentLines, TwoLinesClosedDuringTheTextAreSentInTurn) {
  Rig rig;
  TextBeingTyped(rig);
  rig.Type("prohledej");
  rig.PressEnter();
  rig.Type("i");
  rig.PressEnter();
  EXPECT_EQ(rig.LineUtf8(), "i") << "the first line waits, the second is being typed";
  rig.Frame();
  EXPECT_FALSE(rig.g.NarrationPending);
  EXPECT_EQ(rig.LineUtf8(), "OK....");
  EXPECT_EQ(rig.w.Room(2).Searched, 1);
  rig.Frame(4);  // the cooldown between two commands
  EXPECT_EQ(rig.LineUtf8(), "OK....");
  rig.Frame();
  EXPECT_EQ(rig.LineUtf8(), "Nic u sebe nemáš.");
  rig.Frame(10);
  EXPECT_TRUE(rig.g.SentLines.empty());
  EXPECT_EQ(rig.LineUtf8(), "Nic u sebe nemáš.") << "no press is left over to send anything else";
}

TEST(SentLines, WhatWasStillBeingTypedComesBackWithTheNextKey) {
  Rig rig;
  TextBeingTyped(rig);
  rig.Type("prohledej");
  rig.PressEnter();
  rig.Type("inv");
  rig.Frame();
  EXPECT_EQ(rig.LineUtf8(), "OK....");
  rig.Frame(5);  // the cooldown after a command
  rig.Type("entář");
  EXPECT_EQ(rig.LineUtf8(), "inventář");
  rig.PressEnter();
  rig.Frame(6);
  EXPECT_EQ(rig.LineUtf8(), "Nic u sebe nemáš.");
}

// Just after an arrival the game takes no line for five frames; a line sent
// then goes as soon as it may, and the text is finished with it.
TEST(SentLines, ALineSentDuringTheCooldownGoesWhenTheCooldownEnds) {
  Rig rig;
  TextBeingTyped(rig);
  rig.g.InputCooldown = 5;
  rig.Type("prohledej");
  rig.PressEnter();
  rig.Frame(4);
  EXPECT_TRUE(rig.g.NarrationPending) << "the text is still being typed";
  EXPECT_EQ(rig.w.Room(2).Searched, 0);
  rig.Frame();
  EXPECT_FALSE(rig.g.NarrationPending);
  EXPECT_EQ(rig.w.Room(2).Searched, 1);
  EXPECT_EQ(rig.LineUtf8(), "OK....");
}

}  // namespace
}  // namespace raketa::test
