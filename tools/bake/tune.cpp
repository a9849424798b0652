// marblewick-tune: plays a MIDI file through a sound font, as fast as it can, for the sound bake.
//
//   marblewick-tune SOUND_FONT MIDI_FILE SAMPLE_RATE GAIN TAKE
//
// Writes the take as raw 32-bit floats, left and right interleaved, up to the last event of the
// file. The synthesiser keeps its own settings otherwise, reverb and chorus included.
#include <fluidsynth.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

namespace {

template <auto remove>
struct Remover {
    template <class T>
    void operator()(T* thing) const {
        remove(thing);
    }
};
template <class T, auto remove>
using Owned = std::unique_ptr<T, Remover<remove>>;

// Steps of the synthesiser's clock; the player hears of the time passing between them.
constexpr std::size_t frames = 64;

int fail(const std::string& what) {
    std::fprintf(stderr, "marblewick-tune: %s\n", what.c_str());
    return 1;
}

// Reads a number that fills the whole of `text`; false for anything else.
bool parse(const char* text, double& number) {
    char* end = nullptr;
    number = std::strtod(text, &end);
    return end != text && *end == '\0';
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 6) return fail("usage: marblewick-tune SOUND_FONT MIDI_FILE SAMPLE_RATE GAIN TAKE");
    const std::string font = argv[1];
    const std::string score = argv[2];
    const std::string take = argv[5];
    double rate = 0;
    double gain = 0;
    if (!parse(argv[3], rate) || !parse(argv[4], gain)) return fail("the rate and the gain are numbers");
    // The player only learns at its first step that a file cannot be read, and then plays nothing.
    if (fluid_is_midifile(score.c_str()) == 0) return fail(score + " is not a MIDI file");

    // Only trouble is worth printing.
    fluid_set_log_function(FLUID_INFO, nullptr, nullptr);
    fluid_set_log_function(FLUID_DBG, nullptr, nullptr);

    const Owned<fluid_settings_t, delete_fluid_settings> settings{new_fluid_settings()};
    if (!settings) return fail("cannot make the synthesiser's settings");
    // The player follows the samples written rather than the wall clock, so a take never depends
    // on how busy the machine is; and nothing here plays live, so no memory need be locked.
    if (fluid_settings_setstr(settings.get(), "player.timing-source", "sample") != FLUID_OK ||
        fluid_settings_setint(settings.get(), "synth.lock-memory", 0) != FLUID_OK ||
        fluid_settings_setnum(settings.get(), "synth.sample-rate", rate) != FLUID_OK ||
        fluid_settings_setnum(settings.get(), "synth.gain", gain) != FLUID_OK) {
        return fail(std::string("the synthesiser refuses a rate of ") + argv[3] + " or a gain of " + argv[4]);
    }

    const Owned<fluid_synth_t, delete_fluid_synth> synth{new_fluid_synth(settings.get())};
    if (!synth) return fail("cannot start the synthesiser");
    if (fluid_synth_sfload(synth.get(), font.c_str(), 1) == FLUID_FAILED) return fail("cannot load " + font);

    const Owned<fluid_player_t, delete_fluid_player> player{new_fluid_player(synth.get())};
    if (!player || fluid_player_add(player.get(), score.c_str()) != FLUID_OK ||
        fluid_player_play(player.get()) != FLUID_OK) {
        return fail("cannot play " + score);
    }

    std::ofstream file(take, std::ios::binary);
    std::array<float, 2 * frames> block{};
    while (file && fluid_player_get_status(player.get()) == FLUID_PLAYER_PLAYING) {
        if (fluid_synth_write_float(synth.get(), static_cast<int>(frames), block.data(), 0, 2, block.data(), 1, 2) !=
            FLUID_OK) {
            return fail("the synthesiser stopped in " + score);
        }
        file.write(reinterpret_cast<const char*>(block.data()), sizeof(block));
    }
    file.flush();
    return file ? 0 : fail("cannot write " + take);
}
