// The tables generated at build time are the ones the engine's builders make: byte for byte,
// so that no table can go stale or differ from what the builders would give.
#include <gtest/gtest.h>

#include <vector>

#include "EngineTables.h"
#include "clsOriya.h"

namespace {

using tamberlo::TableSection;

TEST(EngineTablesTest, GeneratedTablesEqualTheBuiltOnes) {
    const std::span<const unsigned char> generated = tamberlo::generatedEngineTables();
    ASSERT_FALSE(generated.empty());
    const std::vector<unsigned char> built = tamberlo::clsOriya::builtTables();
    // Section by section first, so that a difference names its table.
    for (std::size_t k = 0; k < std::size_t(TableSection::Count); ++k) {
        const auto which = static_cast<TableSection>(k);
        const auto a = tamberlo::tables::section(generated, which);
        const auto b = tamberlo::tables::section(built, which);
        EXPECT_TRUE(std::equal(a.begin(), a.end(), b.begin(), b.end())) << "section " << k;
    }
    EXPECT_TRUE(std::equal(generated.begin(), generated.end(), built.begin(), built.end()));
}

// Tables written and read back are the same tables: a member left out of a table's list, or
// read in another order, shows here.
TEST(EngineTablesTest, TablesReadBackWriteTheSameBytes) {
    const std::span<const unsigned char> generated = tamberlo::generatedEngineTables();
    tamberlo::clsOriya engine;
    engine.init();  // loads the generated tables
    tamberlo::tables::Writer again;
    again(engine);
    const auto section = tamberlo::tables::section(generated, TableSection::Engine);
    EXPECT_TRUE(std::equal(section.begin(), section.end(), again.bytes().begin(), again.bytes().end()));
}

TEST(EngineTablesTest, DamagedTablesAreRefused) {
    const std::vector<unsigned char> shortHeader(8, 0);
    EXPECT_THROW(tamberlo::tables::section(shortHeader, TableSection::Engine), std::runtime_error);
    std::vector<unsigned char> cut = tamberlo::clsOriya::builtTables();
    cut.resize(cut.size() / 2);
    EXPECT_THROW(tamberlo::tables::section(cut, TableSection::UnicodeAutomata), std::runtime_error);
}

}  // namespace
