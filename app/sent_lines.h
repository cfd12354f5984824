// Lines typed while a room text is drawn.  An Enter pressed during the text
// closes the line, and the play step then finishes the text at once (as Tab
// does) so that the line is carried out in the next frame.  What is typed
// after such an Enter, before that frame, starts the next line instead of
// running on into the first ("jihzapad"); the closed lines are sent one by
// one, with the usual cooldown between them.
#pragma once

#include "world/game.h"

namespace raketa {

// From the key-press event of the command line, in play, after its own
// steps: `key` is the typed character ('\r' for Enter).
void NoteKeyForSentLines(Game& g, char key);

// In the play step where Enter would be polled: true when waiting lines
// decide this frame (Enter is then not polled); `send` dispatches the line
// put into the command line.
bool SendWaitingLine(Game& g, void (*send)(Game&));

// After a dispatch: the answer stays until the next key, which gives back
// the line the player was typing.
void GiveBackUnfinished(Game& g);

// A new game or the end of one: nothing waits any more.
void ForgetSentLines(Game& g);

}  // namespace raketa
