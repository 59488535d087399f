#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/random_source.h"

namespace rollwell {

// A fresh temporary folder for thought files, removed with the object.
class ThoughtFolder {
public:
    ThoughtFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "rollwell_thoughts_XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "no temporary folder";
        path_ = pattern;
    }
    ~ThoughtFolder() { std::filesystem::remove_all(path_); }
    ThoughtFolder(const ThoughtFolder&) = delete;
    ThoughtFolder& operator=(const ThoughtFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

    // Writes the thought file of the seat, each line ended as given.
    void write(int seat, const std::vector<std::string>& lines, const char* lineEnd = "\n") const {
        std::ofstream out(path_ / ("thoughts_" + std::to_string(seat) + ".tht"), std::ios::binary);
        for (const std::string& line : lines) out << line << lineEnd;
    }
    // Every seat thinks "seat S line L" on each of its lines 1 to `lines`.
    void writeNumbered(int lines) const {
        for (int seat = 1; seat <= 6; ++seat) write(seat, numbered(seat, lines));
    }
    static std::vector<std::string> numbered(int seat, int lines) {
        std::vector<std::string> text;
        for (int line = 1; line <= lines; ++line) text.push_back(label(seat, line));
        return text;
    }
    static std::string label(int seat, int line) {
        return "seat " + std::to_string(seat) + " line " + std::to_string(line);
    }

private:
    std::filesystem::path path_;
};

// Hands out the scripted results of pickRandom in turn and keeps the ranges asked for.
class ScriptedPicks final : public RandomSource {
public:
    explicit ScriptedPicks(std::vector<int> picks = {}) : picks_(std::move(picks)) {}
    void script(std::vector<int> picks) {
        picks_ = std::move(picks);
        next_ = 0;
        asked.clear();
    }
    double uniform() override { return 0; }
    int pickRandom(int n) override {
        asked.push_back(n);
        // Throwing ends the test where a loop would keep drawing.
        if (next_ >= picks_.size()) throw std::runtime_error("more draws than scripted");
        return picks_[next_++];
    }

    std::vector<int> asked;

private:
    std::vector<int> picks_;
    std::size_t next_ = 0;
};

}  // namespace rollwell
