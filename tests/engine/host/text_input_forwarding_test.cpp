/*
 * Pushes raw SDL key and text events and checks what reaches TextInputQueue: nothing while no text
 * is wanted, then typed text and editing keys in the order they were pushed. The test never polls
 * SDL itself, so forwarding has to work without an event loop. Both queues outlive the test, so it
 * empties one before starting and flushes the other at the end.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/host/text_input_forwarding.h"
#include "engine/ui/text_input.h"

namespace {

using engine::TextInputEvent;
using engine::TextInputQueue;

void Key(SDL_Keycode key) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = key;
    SDL_PushEvent(&e);
}

void Text(const char* text) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    // SDL_strlcpy cuts the text to the event's fixed buffer and still ends it with a null.
    SDL_strlcpy(e.text.text, text, sizeof(e.text.text));
    SDL_PushEvent(&e);
}

TEST(TextInputForwarding, TheKeyboardTypesOnlyWhileAFieldWantsText) {
    ASSERT_EQ(SDL_Init(SDL_INIT_EVENTS), 0) << SDL_GetError();
    engine::ForwardTextInput();
    TextInputQueue::Take();
    TextInputQueue::SetWanted(false);
    Text("lost");
    EXPECT_TRUE(TextInputQueue::Take().empty());

    TextInputQueue::SetWanted(true);
    Text("h\xC3\xA9");
    Key(SDLK_BACKSPACE);
    Key(SDLK_a);  // a letter arrives as text, not as a key
    Key(SDLK_RETURN);
    Key(SDLK_ESCAPE);
    auto events = TextInputQueue::Take();
    TextInputQueue::SetWanted(false);
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[0].type, TextInputEvent::Type::Text);
    EXPECT_EQ(events[0].text, "h\xC3\xA9");
    EXPECT_EQ(events[1].type, TextInputEvent::Type::Backspace);
    EXPECT_EQ(events[2].type, TextInputEvent::Type::Submit);
    EXPECT_EQ(events[3].type, TextInputEvent::Type::Cancel);
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

}  // namespace
