#include "world/data.h"
#include "world/game_roles.h"

namespace raketa {

// The words come with the world that is read, from the game's data folder.
void KnowWorldWords(Game& g) {
  g.Words = std::make_shared<const WordTable>(LoadWordTable(g.services.files, g.World));
  g.Reading = {};
}

const WordTable& WorldWords(Game& g) {
  if (!g.Words) g.Words = std::make_shared<const WordTable>(LoadWordTable(g.services.files, g.World));
  return *g.Words;
}

// Saved games lie in the player's save folder, the new game's world in the
// game's data folder.
void ReadWorld(Game& g, const std::string& path) {
  GameFiles& files = g.services.files;
  g.WorldFile.Read(files, path, g.World, 0, files.Folders().saves);
  KnowWorldWords(g);
  WorldReplaced(g, path);
}

void ReadNewWorld(Game& g, const std::string& path) {
  GameFiles& files = g.services.files;
  g.WorldFile.Read(files, path, g.World, kStartRoom, files.Folders().data);
  KnowWorldWords(g);
  WorldReplaced(g, {});
}

void WriteWorld(Game& g, const std::string& path) {
  GameFiles& files = g.services.files;
  files.MakeSaveFolder();
  g.WorldFile.Write(files, path, g.World, files.Folders().saves);
}

void CloseWorldFile(Game& g) { g.WorldFile.Close(); }

}  // namespace raketa
