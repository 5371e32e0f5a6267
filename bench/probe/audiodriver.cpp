// Tells which SDL audio driver a program started from this environment ends up with, so the
// figures can say whether the start sound went to a sound server, a sound card or nowhere.
#include <SDL.h>

#include <cstdio>

int main()
{
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        std::printf("no SDL audio driver starts (%s)\n", SDL_GetError());
        return 0;
    }
    SDL_AudioSpec wanted {};
    wanted.freq = 22050;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 1;
    wanted.samples = 512;
    SDL_AudioSpec obtained {};
    const char* driver = SDL_GetCurrentAudioDriver();
    if (const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0)) {
        std::printf("SDL driver \"%s\" opens an output device\n", driver);
        SDL_CloseAudioDevice(device);
    } else {
        std::printf("SDL driver \"%s\" opens no output device (%s)\n", driver, SDL_GetError());
    }
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return 0;
}
