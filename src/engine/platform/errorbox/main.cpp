// Shows the desktop's error box, for a program whose other threads may hold locks of the display
// library: see ErrorBox::Show. Arguments: the title and the text.
#include <SDL.h>

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s TITLE TEXT\n", argv[0]);
        return 2;
    }
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, argv[1], argv[2], nullptr) != 0) {
        std::fprintf(stderr, "No message box: %s\n", SDL_GetError());
        return 1;
    }
    return 0;
}
