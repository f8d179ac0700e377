find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(Python3 REQUIRED COMPONENTS Interpreter)

find_package(benchmark REQUIRED)         # benchmark::benchmark
find_package(CLI11 REQUIRED)             # CLI11::CLI11
find_package(CURL REQUIRED)              # CURL::libcurl
find_package(fmt REQUIRED)               # fmt::fmt
find_package(GTest REQUIRED)             # GTest::gtest, GTest::gmock
find_package(nlohmann_json REQUIRED)     # nlohmann_json::nlohmann_json
find_package(OpenSSL REQUIRED)           # OpenSSL::Crypto, OpenSSL::SSL
find_package(pugixml REQUIRED)           # pugixml::pugixml
find_package(spdlog REQUIRED)            # spdlog::spdlog
find_package(SQLite3 REQUIRED)
find_package(SQLiteCpp REQUIRED)         # SQLiteCpp
find_package(tsl-ordered-map REQUIRED)   # tsl::ordered_map

pkg_check_modules(Httplib REQUIRED IMPORTED_TARGET cpp-httplib)          # PkgConfig::Httplib
pkg_check_modules(Lua REQUIRED IMPORTED_TARGET lua5.4-c++)               # PkgConfig::Lua
pkg_check_modules(Sdl REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_ttf) # PkgConfig::Sdl
pkg_check_modules(SdlMixer REQUIRED IMPORTED_TARGET SDL2_mixer)          # PkgConfig::SdlMixer
