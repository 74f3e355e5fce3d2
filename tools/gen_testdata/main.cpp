// SPDX-License-Identifier: MIT
// gen_testdata: writes a realistic, deterministic GML file of EGB-like objects and a matching
// validator report (code page 1250, CR LF) whose entries point at real objects of the file.
//
//   gen_testdata --out BASE --size SIZE [--entries N] [--seed S] [--crlf]
//
// BASE.gml and BASE.csv are written; SIZE takes the suffixes K, M and G (powers of 1024).
#include "common/core/CodePage.h"

#include <algorithm>
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// splitmix64: small, fast and the same on every machine.
class Random {
public:
    // Everything the generator writes comes from this one state, so the same --seed gives
    // byte-identical GML and report files.
    explicit Random(std::uint64_t seed) : state_(seed) {}
    // Each call advances the state by a fixed step and then mixes the new state with shifts and
    // multiplies. A value depends only on the seed and on how many calls came before it.
    std::uint64_t Next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // Uniform in [0, n).
    std::uint64_t Below(std::uint64_t n) { return n == 0 ? 0 : Next() % n; }
    // Inclusive range: Int(1, 40) asks Below(40) for 0..39 and adds 1. The width is computed in
    // 64-bit unsigned arithmetic, so hi - lo + 1 cannot overflow int.
    int Int(int lo, int hi) {
        return lo +
               static_cast<int>(Below(static_cast<std::uint64_t>(hi) - static_cast<std::uint64_t>(lo) + 1));
    }

private:
    std::uint64_t state_;
};

// One record per member, appended by Member in file order. WriteReport points its entries at lines
// between idLine and lastLine.
struct ObjectInfo {
    std::int64_t firstLine; // line of the member's start tag
    std::int64_t idLine;    // line of the object's start tag (with its gml:id)
    std::int64_t lastLine;  // line of the member's closing tag
    // Numbers start at 1 with no gaps, so the object numbered n is objects_[n - 1].
    std::uint32_t number;   // object number n of its gml:id
    // Index into KindNames, drawn with Below(5); Member's switch picks the body writer from it.
    std::uint8_t kind;
};

// The order must match the switch in Member: 0 parcel, 1 building, 2 land-use contour, 3 boundary
// point, 4 address.
const char* const KindNames[] = {"EGB_DzialkaEwidencyjna", "EGB_Budynek", "EGB_KonturUzytkuGruntowego",
                                 "EGB_PunktGraniczny", "EGB_AdresNieruchomosci"};
// These strings go into the GML as they stand, and its header declares UTF-8. The report's copies
// are converted to code page 1250 by WriteReport's add.
const char* const Streets[] = {"Źródlana", "Żółkiewskiego", "Łąkowa",         "Świętokrzyska", "Wąska",
                               "Ogrodowa", "Kościuszki",    "Małachowskiego", "Grzybowa",      "Pańska"};
const char* const Places[] = {"Kraków", "Łódź",     "Gdańsk",   "Poznań", "Żywiec",
                              "Będzin", "Świdnica", "Oświęcim", "Zgierz", "Nowy Sącz"};
// The Below arguments in the writers are written out as literal numbers (8 here, 10 for Streets
// and Places, 5 for Remarks, 5 for KindNames). They must stay equal to the array sizes.
const char* const Uses[] = {"R", "Ł", "Ps", "Ls", "B", "dr", "W", "Bz"};
// Some remarks hold &, <, > and double quotes, so Remark's escaping has something to do.
const char* const Remarks[] = {
    "Działka położona przy drodze gminnej", "Granica ustalona według stanu władania",
    "Budynek mieszkalny jednorodzinny, ściany murowane", "Użytek zmieniony po pomiarze & kontroli",
    "Opis \"zgodny\" z operatem <nr 12/2016>"};

// Builds the GML text in chunk_ while line_ counts every line written, so the recorded ObjectInfo
// lines match the final file. main calls Header, then Member repeatedly, flushing and clearing the
// chunk as it grows, then Footer.
class Generator {
public:
    // eol_ points at a string literal, so it stays valid for the generator's whole life.
    Generator(std::uint64_t seed, bool crlf) : rnd_(seed), eol_(crlf ? "\r\n" : "\n") {}

    // Appends one line (indent, text, line end) to the current chunk.
    void Line(int indent, const std::string& text) {
        // Each indent level is two spaces.
        chunk_.append(static_cast<std::size_t>(indent) * 2, ' ');
        chunk_ += text;
        chunk_ += eol_;
        // line_ counts across the whole file, not the chunk. Clearing the chunk does not reset it.
        ++line_;
    }

    // Example: namespace 1465 and n = 30 give "PL.PZGiK.1465.EGIB_30_2016-03-03T13-22-45", because
    // 1 + 30 % 28 = 3.
    std::string Id(std::uint32_t n) const {
        char b[96];
        std::snprintf(b, sizeof b, "PL.PZGiK.%d.EGIB_%" PRIu32 "_2016-03-%02dT13-22-45", namespaceNo_, n,
                      static_cast<int>(1 + n % 28));
        return b;
    }
    // Example: n = 7 gives "urn:pzgik:id:PL.PZGiK.1465.EGIB:7". This form is used for xlink:href
    // targets and the report's "Lokalny ID" lines.
    std::string LocalId(std::uint32_t n) const {
        char b[96];
        std::snprintf(b, sizeof b, "urn:pzgik:id:PL.PZGiK.%d.EGIB:%" PRIu32, namespaceNo_, n);
        return b;
    }

    // The list has one random origin, and each point is offset from it by 0.00 to 499.99 on both
    // axes. Points are separated by single spaces, with none before the first.
    std::string PosList(int points) {
        std::string s;
        const double x0 = 240000.0 + static_cast<double>(rnd_.Below(200000));
        const double y0 = 560000.0 + static_cast<double>(rnd_.Below(200000));
        char b[64];
        for (int i = 0; i < points; ++i) {
            std::snprintf(b, sizeof b, "%s%.2f %.2f", i ? " " : "",
                          x0 + static_cast<double>(rnd_.Below(50000)) / 100.0,
                          y0 + static_cast<double>(rnd_.Below(50000)) / 100.0);
            s += b;
        }
        return s;
    }

    void Header() {
        Line(0, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
        Line(0, "<gml:FeatureCollection xmlns:gml=\"http://www.opengis.net/gml/3.2\" "
                "xmlns:egb=\"ewidencjaGruntowIBudynkow:1.0\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
                "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
                "gml:id=\"PL.PZGiK." +
                    std::to_string(namespaceNo_) + ".EGIB\">");
        Line(1, "<gml:boundedBy>");
        Line(2, "<gml:Envelope srsName=\"urn:ogc:def:crs:EPSG::2180\">");
        Line(3, "<gml:lowerCorner>240000.00 560000.00</gml:lowerCorner>");
        Line(3, "<gml:upperCorner>440000.00 760000.00</gml:upperCorner>");
        Line(2, "</gml:Envelope>");
        Line(1, "</gml:boundedBy>");
    }

    // Closes the collection opened by Header; main calls it once, after the last member.
    void Footer() { Line(0, "</gml:FeatureCollection>"); }

    // Appends one member with one object; records where it stands.
    void Member() {
        // Pre-increment: the first object is 1.
        const std::uint32_t n = ++objectNo_;
        // The order of rnd_ calls in Member and the writers fixes every later value for a given
        // seed. Reordering or adding a draw changes both output files.
        const auto kind = static_cast<std::uint8_t>(rnd_.Below(5));
        ObjectInfo info{};
        // line_ is always the number of the next line to be written, so this is the line of the
        // featureMember start tag.
        info.firstLine = line_;
        info.number = n;
        info.kind = kind;
        const std::string name = std::string("egb:") + KindNames[kind];
        Line(1, "<gml:featureMember>");
        // The object's start tag comes right after the member tag, so idLine is firstLine + 1.
        info.idLine = line_;
        Line(2, "<" + name + " gml:id=\"" + Id(n) + "\">");
        Identifier(n);
        // Drawn for every kind, including Contour and Address, which do not use it. Each member
        // therefore consumes this value.
        const int sheet = rnd_.Int(1, 40);
        switch (kind) {
        case 0:
            Parcel(n, sheet);
            break;
        case 1:
            Building(n, sheet);
            break;
        case 2:
            Contour();
            break;
        case 3:
            BoundaryPoint(n, sheet);
            break;
        default:
            Address();
            break;
        }
        // About one member in four gets a remark, and about one in fifty gets an XML comment.
        if (rnd_.Below(4) == 0) {
            Remark();
        }
        if (rnd_.Below(50) == 0) {
            Line(3, "<!-- obiekt sprawdzony ręcznie -->");
        }
        Line(2, "</" + name + ">");
        // Taken after the object's closing tag is written, so this is the line of the
        // featureMember closing tag.
        info.lastLine = line_;
        Line(1, "</gml:featureMember>");
        // Pushed only once all three line numbers are known.
        objects_.push_back(info);
    }

    // The object's identifier block and start time, common to every kind.
    void Identifier(std::uint32_t n) {
        // lokalnyId holds n, the same number that ends LocalId(n).
        Line(3, "<egb:idIIP>");
        Line(4, "<egb:BT_Identyfikator>");
        Line(5, "<egb:lokalnyId>" + std::to_string(n) + "</egb:lokalnyId>");
        Line(5,
             "<egb:przestrzenNazw>PL.PZGiK." + std::to_string(namespaceNo_) + ".EGIB</egb:przestrzenNazw>");
        Line(5, "<egb:wersjaId>2016-03-21T13:22:45</egb:wersjaId>");
        Line(4, "</egb:BT_Identyfikator>");
        Line(3, "</egb:idIIP>");
        Line(3, "<egb:startObiekt>2016-03-21T13:22:45</egb:startObiekt>");
    }

    // Example: sheet 7 and n = 1000 give "146501_1.007.101/k", where 101 = 1000 % 900 + 1 and k is
    // a draw from 1 to 9. The sheet is not zero-padded, so sheet 12 gives "1.0012".
    void Parcel(std::uint32_t n, int sheet) {
        Line(3, "<egb:idDzialki>146501_1.00" + std::to_string(sheet) + "." + std::to_string(n % 900 + 1) +
                    "/" + std::to_string(rnd_.Int(1, 9)) + "</egb:idDzialki>");
        Geometry(rnd_.Int(5, 60));
        // 10000 + n % 89999 stays in 10000..99998, always five digits.
        Line(3, "<egb:numerKW>KR1P/000" + std::to_string(10000 + n % 89999) + "/" +
                    std::to_string(rnd_.Int(0, 9)) + "</egb:numerKW>");
        Line(3, "<egb:poleEwidencyjne uom=\"ha\">0." + std::to_string(rnd_.Int(1000, 9999)) +
                    "</egb:poleEwidencyjne>");
        Line(3, "<egb:klasouzytek>");
        Line(4, "<egb:EGB_Klasouzytek>");
        Line(5, std::string("<egb:OFU>") + Uses[rnd_.Below(8)] + "</egb:OFU>");
        Line(5, "<egb:powierzchnia>0." + std::to_string(rnd_.Int(1000, 9999)) + "</egb:powierzchnia>");
        Line(4, "</egb:EGB_Klasouzytek>");
        Line(3, "</egb:klasouzytek>");
        // Refers to the object seven numbers back once n > 10, otherwise to itself. The target may
        // be of any kind.
        Line(3, "<egb:JRG xlink:href=\"" + LocalId(n > 10 ? n - 7 : n) + "\"/>");
    }

    void Building(std::uint32_t n, int sheet) {
        Line(3, "<egb:idBudynku>146501_1.00" + std::to_string(sheet) + ".BUD." + std::to_string(n) +
                    "</egb:idBudynku>");
        Geometry(rnd_.Int(4, 20));
        Line(3, "<egb:rodzajWgKST>110</egb:rodzajWgKST>");
        Line(3, "<egb:liczbaKondygnacjiNadziemnych>" + std::to_string(rnd_.Int(1, 4)) +
                    "</egb:liczbaKondygnacjiNadziemnych>");
        // The same as in Parcel, but three numbers back once n > 3.
        Line(3, "<egb:dzialkaZabudowana xlink:href=\"" + LocalId(n > 3 ? n - 3 : n) + "\"/>");
    }

    void Contour() {
        Line(3, std::string("<egb:OFU>") + Uses[rnd_.Below(8)] + "</egb:OFU>");
        Geometry(rnd_.Int(8, 120));
    }

    // A single position from PosList(1), inside a Point whose id is "P" followed by the object
    // number.
    void BoundaryPoint(std::uint32_t n, int sheet) {
        Line(3, "<egb:geometria>");
        Line(4, "<gml:Point gml:id=\"P" + std::to_string(n) + "\" srsName=\"urn:ogc:def:crs:EPSG::2180\">");
        Line(5, "<gml:pos>" + PosList(1) + "</gml:pos>");
        Line(4, "</gml:Point>");
        Line(3, "</egb:geometria>");
        Line(3, "<egb:idPunktu>146501_1.00" + std::to_string(sheet) + "." + std::to_string(n) +
                    "</egb:idPunktu>");
        Line(3, "<egb:zrodloDanychZRD>" + std::to_string(rnd_.Int(1, 9)) + "</egb:zrodloDanychZRD>");
    }

    void Address() {
        Line(3, std::string("<egb:nazwaMiejscowosci>") + Places[rnd_.Below(10)] + "</egb:nazwaMiejscowosci>");
        Line(3, std::string("<egb:nazwaUlicy>ul. ") + Streets[rnd_.Below(10)] + "</egb:nazwaUlicy>");
        Line(3, "<egb:numerPorzadkowy>" + std::to_string(rnd_.Int(1, 200)) + "</egb:numerPorzadkowy>");
        Line(3, "<egb:kodPocztowy>" + std::to_string(rnd_.Int(10, 99)) + "-" +
                    std::to_string(rnd_.Int(100, 999)) + "</egb:kodPocztowy>");
    }

    // A remark with the characters that XML escapes, written as references.
    void Remark() {
        // Bytes other than the four escaped characters, including multi-byte UTF-8 letters, are
        // copied unchanged.
        std::string remark = Remarks[rnd_.Below(5)];
        std::string escaped;
        for (char c : remark) {
            switch (c) {
            case '&':
                escaped += "&amp;";
                break;
            case '<':
                escaped += "&lt;";
                break;
            case '>':
                escaped += "&gt;";
                break;
            case '"':
                escaped += "&quot;";
                break;
            default:
                escaped += c;
            }
        }
        Line(3, "<egb:uwagi>" + escaped + "</egb:uwagi>");
    }

    void Geometry(int points) {
        Line(3, "<egb:geometria>");
        // objectNo_ is the current member's number here, because Geometry runs only inside Member
        // after the increment. Each member calls it at most once, so polygon ids do not repeat.
        Line(4, "<gml:Polygon gml:id=\"G" + std::to_string(objectNo_) +
                    "\" srsName=\"urn:ogc:def:crs:EPSG::2180\">");
        Line(5, "<gml:exterior>");
        Line(6, "<gml:LinearRing>");
        Line(7, "<gml:posList>" + PosList(points) + "</gml:posList>");
        Line(6, "</gml:LinearRing>");
        Line(5, "</gml:exterior>");
        Line(4, "</gml:Polygon>");
        Line(3, "</egb:geometria>");
    }

    // main flushes through Chunk(). WriteReport takes Objects() and Rnd(), so the report's draws
    // continue the sequence left after the GML, and the report changes whenever the GML size does.
    std::string& Chunk() { return chunk_; }
    std::vector<ObjectInfo>& Objects() { return objects_; }
    Random& Rnd() { return rnd_; }

private:
    Random rnd_;
    const char* eol_;
    std::string chunk_;
    // 1-based, matching the report's "Linia" numbers.
    std::int64_t line_ = 1;
    std::uint32_t objectNo_ = 0;
    // Used by Header, Identifier, Id and LocalId alike.
    int namespaceNo_ = 1465;
    std::vector<ObjectInfo> objects_;
};

// strtod accepts fractions: "1.5M" gives 1.5 × 1048576 = 1572864. Text with no number parses as 0,
// which main rejects.
std::uint64_t ParseSize(const std::string& s) {
    char* end = nullptr;
    const double v = std::strtod(s.c_str(), &end);
    std::uint64_t mult = 1;
    if (end && *end) {
        switch (*end) {
        case 'k':
        case 'K':
            mult = 1024;
            break;
        case 'm':
        case 'M':
            mult = std::uint64_t{1024} * 1024;
            break;
        case 'g':
        case 'G':
            mult = 1024ull * 1024 * 1024;
            break;
        default:
            throw std::runtime_error("bad size: " + s);
        }
    }
    // The product is truncated toward zero.
    return static_cast<std::uint64_t>(v * static_cast<double>(mult));
}

// Lets File close its stream when it goes out of scope, including when an exception unwinds past
// it.
struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

File Create(const std::string& path) {
    // Binary mode keeps the line ends exactly as built; an existing file is truncated.
    File f(std::fopen(path.c_str(), "wb"));
    if (!f) {
        throw std::runtime_error("cannot create " + path);
    }
    return f;
}

void Write(std::FILE* f, const std::string& s) {
    // A short write throws, and main's catch reports it with exit code 1.
    if (std::fwrite(s.data(), 1, s.size(), f) != s.size()) {
        throw std::runtime_error("write failed");
    }
}

// The report: a header line, then one entry per finding, each opened by an entry start line.
void WriteReport(const std::string& path, Generator& gen, std::uint64_t entries, const std::string& gmlName) {
    auto& objects = gen.Objects();
    auto& rnd = gen.Rnd();
    struct Pick {
        std::uint32_t object;
        std::int64_t line;
        int type;
    };
    std::vector<Pick> picks;
    picks.reserve(entries);
    // With no objects no pick is made, and the report holds only its two header lines.
    for (std::uint64_t i = 0; i < entries && !objects.empty(); ++i) {
        // Uniform over all objects; one object can be picked many times.
        const auto o = static_cast<std::uint32_t>(rnd.Below(objects.size()));
        const ObjectInfo& info = objects[o];
        // A line from idLine to lastLine inclusive. Example: idLine 10 and lastLine 25 give
        // Below(16), so 10..25.
        const std::int64_t line =
            info.idLine +
            static_cast<std::int64_t>(rnd.Below(static_cast<std::uint64_t>(info.lastLine - info.idLine + 1)));
        // The type, 0 to 3, selects the entry layout in the switch below.
        picks.push_back({o, line, static_cast<int>(rnd.Below(4))});
    }
    // Entries come out in line order. stable_sort keeps draw order among equal lines, so the
    // output stays deterministic.
    std::stable_sort(picks.begin(), picks.end(),
                     [](const Pick& a, const Pick& b) { return a.line < b.line; });

    File f = Create(path);
    std::string out;
    // Each line is converted to code page 1250 and ended with CR LF, whatever --crlf says.
    auto add = [&out](const std::string& utf8) {
        cp::AppendCp1250FromUtf8(out, utf8);
        out += "\r\n";
    };
    add("Raport z weryfikacji pliku GML: " + gmlName);
    add("Data weryfikacji: 2016-04-12 10:11:12");
    for (const Pick& p : picks) {
        const ObjectInfo& info = objects[p.object];
        const std::string kind = KindNames[info.kind];
        switch (p.type) {
        case 0:
            add("Weryfikacje składniowe;Błąd krytyczny;cvc-complex-type.2.4.a: Niepoprawna zawartość "
                "elementu '" +
                kind + "'.");
            add("Linia: " + std::to_string(p.line));
            add("Pozycja: " + std::to_string(1 + p.line % 60) + "\"egb:" + kind + "\"");
            break;
        case 1:
            add("Weryfikacje atrybutowe;Błąd niekrytyczny;" + kind + ";Brak wartości atrybutu opcjonalnego;");
            add("Lokalny ID: " + gen.LocalId(info.number));
            add("Linia: " + std::to_string(p.line));
            break;
        case 2:
            add("Weryfikacje atrybutowe;Nie można było przeprowadzić weryfikacji;" + kind +
                ";Brak obiektu wskazanego w xlink:href;");
            add("Lokalny ID: " + gen.LocalId(info.number));
            break;
        default:
            add("Weryfikacje atrybutowe;Błąd krytyczny;" + kind +
                ";Geometria obiektu przecina się sama ze sobą;");
            add("Lokalny ID: " + gen.LocalId(info.number));
            // This layout reports the object's start tag line rather than the picked line.
            add("Linia: " + std::to_string(info.idLine));
            add("Pozycja: 5");
            break;
        }
        // Flushes about every MiB to bound memory. The final Write after the loop sends the rest,
        // which may be empty.
        if (out.size() > (1u << 20)) {
            Write(f.get(), out);
            out.clear();
        }
    }
    Write(f.get(), out);
}

int Usage() {
    std::fprintf(stderr,
                 "usage: gen_testdata --out BASE --size SIZE[K|M|G] [--entries N] [--seed S] [--crlf]\n");
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    std::string base;
    std::uint64_t size = 0;
    std::uint64_t entries = 1000;
    std::uint64_t seed = 1;
    bool crlf = false;
    try {
        for (int i = 1; i < argc; ++i) {
            const std::string a = argv[i];
            // Consumes the next argument as the option's value by advancing i, and throws if there
            // is none.
            auto value = [&]() -> std::string {
                if (i + 1 >= argc) {
                    throw std::runtime_error("missing value after " + a);
                }
                return argv[++i];
            };
            if (a == "--out") {
                base = value();
            } else if (a == "--size") {
                size = ParseSize(value());
            } else if (a == "--entries") {
                // strtoull with no end check: text that is not a number gives 0 entries.
                entries = std::strtoull(value().c_str(), nullptr, 10);
            } else if (a == "--seed") {
                seed = std::strtoull(value().c_str(), nullptr, 10);
            } else if (a == "--crlf") {
                crlf = true;
            } else {
                return Usage();
            }
        }
        // --out and a nonzero --size are required; more than ten million entries are refused.
        if (base.empty() || size == 0 || entries > 10'000'000) {
            return Usage();
        }
        Generator gen(seed, crlf);
        File gml = Create(base + ".gml");
        gen.Header();
        std::uint64_t written = 0;
        // Leave room for the closing tag.
        while (written + gen.Chunk().size() + 32 < size) {
            gen.Member();
            // Flushing the chunk at 1 MiB does not disturb line numbering, since line_ lives on in
            // the generator.
            if (gen.Chunk().size() >= (1u << 20)) {
                written += gen.Chunk().size();
                Write(gml.get(), gen.Chunk());
                gen.Chunk().clear();
            }
        }
        gen.Footer();
        written += gen.Chunk().size();
        Write(gml.get(), gen.Chunk());
        // Closes the GML before the report is written.
        gml.reset();
        // Keeps only what follows the last '/'. With no slash, find_last_of returns npos, and npos
        // + 1 wraps to 0, keeping all of base. Example: "out/t1" gives "t1.gml".
        const std::string gmlName = base.substr(base.find_last_of('/') + 1) + ".gml";
        WriteReport(base + ".csv", gen, entries, gmlName);
        // Prints the number of bytes written, the objects generated and the entries requested.
        std::fprintf(stderr, "gml: %" PRIu64 " bytes, %zu objects\nreport: %" PRIu64 " entries\n", written,
                     gen.Objects().size(), entries);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "gen_testdata: %s\n", e.what());
        return 1;
    }
    return 0;
}
