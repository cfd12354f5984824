// The one table of the function keys: each entry's cap names the key it
// stands for, and every use has a key of its own.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "services/function_key_table.h"

namespace raketa {
namespace {

TEST(FunctionKeyTable, EachCapNamesItsKey) {
  for (const FunctionKey& k : kFunctionKeys) EXPECT_EQ(KeyNameOf(k.code), k.name) << k.legend;
}

TEST(FunctionKeyTable, EveryUseHasAKeyOfItsOwn) {
  const KeyUse uses[] = {KeyUse::NewGame, KeyUse::Load,      KeyUse::Save,   KeyUse::Pause, KeyUse::Sound,
                         KeyUse::QuickSave, KeyUse::QuickLoad, KeyUse::Speech, KeyUse::State, KeyUse::Quit};
  std::set<int> codes;
  for (KeyUse use : uses) {
    EXPECT_EQ(KeyFor(use).use, use) << KeyFor(use).name;
    EXPECT_TRUE(codes.insert(KeyCode(use)).second) << KeyFor(use).name << " does two things";
  }
}

}  // namespace
}  // namespace raketa
