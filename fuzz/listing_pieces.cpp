// SPDX-License-Identifier: MIT
// The listing pieces against the single reader: the listing pass on one thread and read in
// pieces by several must write the same listing, call the host the same way and end with the
// same fault. The first two bytes choose the piece size, the workers, the reader's block size,
// whether blank text is delivered and the pump during which the stop flag turns 1; the rest is
// the GML file.
#include "common/core/Errors.h"
#include "engine/ConsoleHost.h"
#include "engine/Workspace.h"
#include "engine/listing/AnnotatedListing.h"

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

class Host : public engine::ConsoleHost {
public:
    explicit Host(int stopAtPump) : stopAtPump_(stopAtPump) {}
    void SetProgressPosition(std::int32_t position) override { calls.push_back(position); }
    void ProcessMessages() override {
        calls.push_back(-1);
        if (++pumps_ == stopAtPump_) {
            SetStopFlag(1);
        }
    }
    std::vector<std::int32_t> calls;

private:
    int stopAtPump_;
    int pumps_ = 0;
};

struct Outcome {
    std::string listing;
    std::string fault;
    std::vector<std::int32_t> calls;
};

// A folder of its own for the GML file and its listing, removed at the end.
class Folder {
public:
    Folder() {
        char dir[] = "/tmp/gk-fuzz-listing-XXXXXX";
        if (!mkdtemp(dir)) {
            std::abort();
        }
        dir_ = dir;
    }
    ~Folder() {
        std::remove((dir_ + "/f.gml").c_str());
        std::remove((dir_ + "/f.txt").c_str());
        rmdir(dir_.c_str());
    }
    std::string Base() const { return dir_ + "/f"; }

private:
    std::string dir_;
};

const std::string& Base() {
    static const Folder folder;
    static const std::string base = folder.Base();
    return base;
}

Outcome Run(const engine::XmlReaderOptions& options, const engine::ListingPassSettings& settings,
            int stopAtPump) {
    Host host(stopAtPump);
    engine::Workspace ws(host);
    Outcome out;
    try {
        engine::WriteAnnotatedListing(ws, Base(), options, settings);
    } catch (const engine::EXMLReaderInvalidStructure& e) {
        out.fault = "S " + std::to_string(e.Line()) + e.what();
    } catch (const engine::EXMLReaderInvalidCharacter& e) {
        out.fault = "C " + std::to_string(e.Line()) + e.what();
    } catch (const AppError& e) {
        out.fault = std::string("A ") + e.what();
    }
    out.calls = std::move(host.calls);
    std::ifstream in(Base() + ".txt", std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    out.listing = s.str();
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) {
        return 0;
    }
    const std::uint8_t a = data[0];
    const std::uint8_t b = data[1];
    engine::XmlReaderOptions options;
    static constexpr std::size_t BlockSizes[] = {1, 3, 16, std::size_t{1} << 20};
    options.blockSize = BlockSizes[a & 3];
    options.skipBlankText = (a & 4) == 0;
    options.entityExpansionAllowance = std::size_t{1} << 12;
    engine::ListingPassSettings pieces;
    pieces.pieceSize = 1 + (b & 31);
    pieces.workers = 1 + ((b >> 5) & 3);
    const int stopAtPump = a >> 4; // 0: never
    {
        std::ofstream out(Base() + ".gml", std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data + 2), static_cast<std::streamsize>(size - 2));
    }
    engine::ListingPassSettings one;
    one.workers = 0;
    const Outcome expected = Run(options, one, stopAtPump);
    const Outcome got = Run(options, pieces, stopAtPump);
    if (got.listing != expected.listing || got.fault != expected.fault || got.calls != expected.calls) {
        std::fprintf(stderr, "pieces differ:\n%s\n--\n%s\n--\n%s\n--\n%s\n", expected.listing.c_str(),
                     got.listing.c_str(), expected.fault.c_str(), got.fault.c_str());
        std::abort();
    }
    return 0;
}
