// deepward-repack: a PNG on standard input, the same pixels stored unfiltered on standard output.

#include "PngRepack.h"

#include <iostream>
#include <iterator>
#include <stdexcept>

int main() {
    std::ios::sync_with_stdio(false);
    const std::string in(std::istreambuf_iterator<char>(std::cin), {});
    try {
        std::cout << RepackPng(in) << std::flush;
    } catch (const std::runtime_error& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
    return std::cout ? 0 : 1;
}
