// Writes the embedder's fixture files into the folder given: an empty file, every byte value, a
// multi-megabyte file of seeded pseudo-random bytes and a file whose path holds a blank.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    const std::filesystem::path dir = argv[1];
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "empty.bin", std::ios::binary);
    std::string all;
    for (int round = 0; round < 3; ++round) {
        for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
    }
    std::ofstream(dir / "all-bytes.bin", std::ios::binary) << all;
    std::string large(5 * 1024 * 1024 + 3, '\0');
    std::uint32_t state = 12345;
    for (char& c : large) {
        state = state * 1664525u + 1013904223u;
        c = static_cast<char>(state >> 24);
    }
    std::ofstream(dir / "large.bin", std::ios::binary) << large;
    std::ofstream(dir / "with space.txt", std::ios::binary) << "a path with a blank\n";
    return 0;
}
