#pragma once
// The sound output: the mixer device and the global volume over everything it plays.
namespace runtime {

class Audio {
public:
    // Opens the mixer once (a dummy device when there is no sound card); true when it is open.
    static bool open();
    static bool isOpen();
    static void close();
    // 0 silences, 1 is full; values above 1 play at full volume.
    static void setGlobalVolume(double volume);
    static double globalVolume();
};

}  // namespace runtime
