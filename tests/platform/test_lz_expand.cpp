// The LZ expansion of the installation disk: our compressor against libmspack's expander,
// the header as we read it, and copies that never leave a half file under the destination's
// name.

#include "platform/lz_expand.h"
#include "platform/szdd_compressor.h"

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <random>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace numbora {
namespace {

using TBytes = std::vector<uint8_t>;

// Sends byte buffers through CompressSzdd, ReadSzddHeader and ExpandSzdd in memory, then runs
// LzCopyFile on real files in a scratch directory. The random data comes from fixed seeds, so a
// failing case can be repeated, and a small alphabet makes repeated sequences, and so matches for
// the compressor, more likely. The header tests separate plain input from broken input. The copy
// tests rely on that split: plain files are copied as they are, while broken ones are refused and
// leave the destination as it was.
TBytes RandomBytes(size_t size, unsigned seed, int alphabet = 256) {
    std::mt19937 random(seed);
    // Both bounds are inclusive, hence alphabet - 1. The type is int because the standard
    // distribution is not defined for byte-sized types.
    std::uniform_int_distribution<int> byte(0, alphabet - 1);
    TBytes data(size);
    for (uint8_t& b : data) {
        b = static_cast<uint8_t>(byte(random));
    }
    return data;
}

TBytes Text(const std::string& text) {
    return TBytes(text.begin(), text.end());
}

// Owns a fresh directory and removes it at the end; copying is deleted because two owners would
// remove the same directory.
class TScratch {
public:
    TScratch() {
        // mkdtemp writes the final name over the X characters in place, so it needs a writable
        // string, and Root is taken from it only afterwards.
        std::string pattern = (std::filesystem::temp_directory_path() / "numbora-lz-XXXXXX");
        if (mkdtemp(pattern.data()) == nullptr) {
            std::abort();
        }
        Root = pattern;
    }
    ~TScratch() {
        // With an error_code these calls report a failure instead of throwing out of the
        // destructor.
        std::error_code error;
        std::filesystem::permissions(Root, std::filesystem::perms::owner_all, error);
        std::filesystem::remove_all(Root, error);
    }
    TScratch(const TScratch&) = delete;
    TScratch& operator=(const TScratch&) = delete;

    std::string Path(const std::string& name) const { return (Root / name).string(); }
    // Replaces a file that already exists. Binary mode keeps "\r\n" as it is, and the stream is
    // closed on return, so the data can be read by the next call.
    std::string Write(const std::string& name, const TBytes& data) const {
        std::ofstream out(Path(name), std::ios::binary);
        out.write(reinterpret_cast<const char*>(data.data()),
                  static_cast<std::streamsize>(data.size()));
        return Path(name);
    }
    // A file that is missing or cannot be opened reads as empty, so an empty result does not prove
    // that the file exists.
    TBytes Read(const std::string& name) const {
        std::ifstream in(Path(name), std::ios::binary);
        return TBytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // Names that start with a dot are listed too, which is how a leftover temporary file shows up.
    // Directory order is unspecified, hence the sort; in byte order the dot comes first, then
    // capitals, then small letters.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(Root)) {
            names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }
    std::filesystem::path Root;
};

TEST(SzddCompressor, ExpandsBackToEveryByte) {
    struct TCase {
        const char* Name;
        TBytes Data;
    };
    // In a long run a match can start one byte back and be longer than that distance, so the
    // expander has to read bytes it has just written.
    TBytes runs(5000, 'a');
    runs.insert(runs.end(), 300, 'b');
    TBytes text;
    // The lines repeat after 97 rounds: 10 of 25 bytes and 87 of 26 make 2512 bytes, so the
    // previous copy of each line is still inside the 4096-byte window.
    for (int i = 0; text.size() < 200000; ++i) {
        const std::string line = std::to_string(i % 97) + "/11/1994,1,2,3,4,5,6,7\r\n";
        text.insert(text.end(), line.begin(), line.end());
    }
    TBytes mixed = RandomBytes(300000, 7, 4); // long matches far back and near
    // Noise over all 256 values offers few matches, so this part is stored mostly as single bytes.
    const TBytes noise = RandomBytes(70000, 8);
    mixed.insert(mixed.end(), noise.begin(), noise.end());
    // The sizes sit on the edges of the format: 4096 bytes is its window and 18 the longest match.
    // The window starts filled with blanks, so a file of blanks can match before anything has been
    // written.
    const TCase cases[] = {
        {"empty", {}},
        {"one byte", {0x41}},
        {"fifteen bytes", Text("fifteen bytes!!")},
        {"sixteen bytes", Text("sixteen bytes!!!")},
        {"seventeen bytes", Text("seventeen bytes!!")},
        {"blanks, like the fresh window", TBytes(40, ' ')},
        {"4095 random", RandomBytes(4095, 1)},
        {"4096 random", RandomBytes(4096, 2)},
        {"4097 random", RandomBytes(4097, 3)},
        {"4096 + 18 repeating", RandomBytes(4096 + 18, 4, 3)},
        {"runs that copy onto themselves", runs},
        {"text lines", text},
        {"large and mixed", mixed},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const TBytes compressed = CompressSzdd(c.Data, 'E');
        const TSzddHeader header = ReadSzddHeader(compressed);
        EXPECT_EQ(header.Kind, TSzddKind::Szdd);
        EXPECT_EQ(header.MissingChar, 'E');
        // The header holds the expanded length, not the size of the compressed stream.
        EXPECT_EQ(header.Length, c.Data.size());
        const std::optional<TBytes> expanded = ExpandSzdd(compressed);
        // Empty data must come back as a present but empty vector; no value at all means a
        // refusal.
        ASSERT_TRUE(expanded.has_value());
        EXPECT_TRUE(*expanded == c.Data);
    }
    // It does compress: repeated text shrinks to a fraction.
    EXPECT_LT(CompressSzdd(text, 'T').size(), text.size() / 3);
}

TEST(SzddHeader, ReadsTheSignatureMethodAndLength) {
    // Eight signature bytes, the method 'A', the missing character 'X', then the length with its
    // lowest byte first: 04 03 02 01 reads as 0x01020304. The whole header is 14 bytes.
    const TBytes good = {'S', 'Z', 'D', 'D', 0x88, 0xF0, 0x27, 0x33, 'A', 'X', 0x04, 0x03, 0x02, 1};
    const TSzddHeader header = ReadSzddHeader(good);
    EXPECT_EQ(header.Kind, TSzddKind::Szdd);
    EXPECT_EQ(header.MissingChar, 'X');
    EXPECT_EQ(header.Length, 0x01020304U);

    struct TCase {
        const char* Name;
        TBytes Head;
        TSzddKind Kind;
    };
    TBytes otherMethod = good;
    otherMethod[8] = 'B';
    // The first eight bytes decide. Without the full signature the input is Plain, even when only
    // the last byte differs (0x34 for 0x33). With it, anything wrong in the rest is Broken, such
    // as a header of 13 bytes, one too few.
    const TCase cases[] = {
        {"empty file", {}, TSzddKind::Plain},
        {"shorter than the signature", Text("SZDD"), TSzddKind::Plain},
        {"another signature", Text("SZDD\x88\xF0\x27\x34"), TSzddKind::Plain},
        {"text", Text("[Numbora]\r\nAutoSave=0\r\n"), TSzddKind::Plain},
        {"signature only", TBytes(good.begin(), good.begin() + 8), TSzddKind::Broken},
        {"header cut short", TBytes(good.begin(), good.begin() + 13), TSzddKind::Broken},
        {"another method", otherMethod, TSzddKind::Broken},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(ReadSzddHeader(c.Head).Kind, c.Kind);
        // ExpandSzdd gives no value for Plain as well as for Broken; passing plain data through is
        // left to LzCopyFile.
        EXPECT_FALSE(ExpandSzdd(c.Head).has_value());
    }
}

TEST(SzddExpansion, RefusesAStreamOfAnotherLengthThanItsHeader) {
    const TBytes data = RandomBytes(10000, 5, 16);
    TBytes truncated = CompressSzdd(data, 'E');
    // The header survives the cut and still claims 10000 bytes, so only the expansion can find the
    // shortage.
    truncated.resize(truncated.size() / 2);
    EXPECT_FALSE(ExpandSzdd(truncated).has_value());

    TBytes claimsLess = CompressSzdd(data, 'E');
    claimsLess[10] = 0x0F; // 9999, one byte less than it expands to
    // The length starts at byte 10. 10000 is 0x2710 and 9999 is 0x270F, so only the lowest byte
    // really changes.
    claimsLess[11] = 0x27;
    EXPECT_FALSE(ExpandSzdd(claimsLess).has_value());

    TBytes claimsMore = CompressSzdd(data, 'E');
    // Byte 13 is the highest of the length, which turns 0x00002710 into 0x7F002710, or 2130716432.
    claimsMore[13] = 0x7F; // two gigabytes from a few kilobytes
    EXPECT_FALSE(ExpandSzdd(claimsMore).has_value());
}

TEST(LzCopyFile, ExpandsCompressedAndCopiesPlainFilesWithTheirPermissions) {
    TScratch scratch;
    const TBytes program = RandomBytes(20000, 9, 8);
    scratch.Write("NUMBORA.EX_", CompressSzdd(program, 'E'));
    const TBytes tiny = Text("SZ"); // shorter than any header: copied as it is
    scratch.Write("TINY", tiny);
    const TBytes lottery = Text("19/11/1994,1,2,3,4,5,6,7\r\n");
    scratch.Write("LOTTERY.LOT", lottery);

    int calls = 0;
    EXPECT_EQ(LzCopyFile(scratch.Path("NUMBORA.EX_"), scratch.Path("numbora"), 0755,
                         [&calls] { ++calls; }),
              TLzResult::Ok);
    // The program is 20000 bytes, less than the 65536 that the kill test finds written at its
    // first call, so a copy that never fills such a piece must report as well.
    EXPECT_GE(calls, 1); // the caller hears of a long copy while it runs
    EXPECT_EQ(LzCopyFile(scratch.Path("TINY"), scratch.Path("tiny.out"), 0644), TLzResult::Ok);
    EXPECT_EQ(LzCopyFile(scratch.Path("LOTTERY.LOT"), scratch.Path("copy.lot"), 0644),
              TLzResult::Ok);
    EXPECT_TRUE(scratch.Read("numbora") == program);
    EXPECT_TRUE(scratch.Read("tiny.out") == tiny);
    EXPECT_TRUE(scratch.Read("copy.lot") == lottery);

    struct stat info {};
    ASSERT_EQ(stat(scratch.Path("numbora").c_str(), &info), 0);
    // st_mode also carries the file type; the mask leaves the permission bits with setuid, setgid
    // and sticky, so none of those may be set either.
    EXPECT_EQ(info.st_mode & 07777, 0755U);
    ASSERT_EQ(stat(scratch.Path("copy.lot").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0644U);
    // Nothing but the files themselves: no temporary file is left behind.
    EXPECT_EQ(scratch.Names(), (std::vector<std::string>{"LOTTERY.LOT", "NUMBORA.EX_", "TINY",
                                                         "copy.lot", "numbora", "tiny.out"}));
}

TEST(LzCopyFile, AFailedCopyLeavesTheOldDestinationAndNoHalfFile) {
    TScratch scratch;
    const TBytes data = RandomBytes(30000, 11, 8);
    TBytes truncated = CompressSzdd(data, 'E');
    // The header stays whole here, so the copy fails only while expanding.
    truncated.resize(truncated.size() - 100);
    scratch.Write("TRUNC.EX_", truncated);
    TBytes brokenHeader = CompressSzdd(data, 'E');
    // Twelve bytes hold the signature, the method, the character and half of the length, so this
    // one fails at the header.
    brokenHeader.resize(12);
    scratch.Write("HEAD.EX_", brokenHeader);
    const TBytes old = Text("the old program");
    scratch.Write("numbora", old);

    // This destination does not exist beforehand and must not appear afterwards; the calls below
    // aim at an existing file, which must keep its old content.
    EXPECT_EQ(LzCopyFile(scratch.Path("TRUNC.EX_"), scratch.Path("new"), 0755), TLzResult::Broken);
    EXPECT_EQ(LzCopyFile(scratch.Path("TRUNC.EX_"), scratch.Path("numbora"), 0755),
              TLzResult::Broken);
    EXPECT_EQ(LzCopyFile(scratch.Path("HEAD.EX_"), scratch.Path("numbora"), 0755),
              TLzResult::Broken);
    EXPECT_EQ(LzCopyFile(scratch.Path("MISSING"), scratch.Path("numbora"), 0755),
              TLzResult::SourceUnreadable);
    EXPECT_EQ(LzCopyFile(scratch.Root.string(), scratch.Path("numbora"), 0755),
              TLzResult::SourceUnreadable); // a directory is no source
    EXPECT_TRUE(scratch.Read("numbora") == old);
    EXPECT_EQ(scratch.Names(), (std::vector<std::string>{"HEAD.EX_", "TRUNC.EX_", "numbora"}));

    // A destination directory that may not be written.
    std::filesystem::create_directory(scratch.Root / "locked");
    // The old file has to be written before the directory loses its write permission.
    scratch.Write("locked/numbora", old);
    // Read and execute still allow listing and entering the directory, but no file can be created
    // in it, not even a temporary one.
    std::filesystem::permissions(scratch.Root / "locked", std::filesystem::perms::owner_read |
                                                              std::filesystem::perms::owner_exec);
    scratch.Write("GOOD.EX_", CompressSzdd(data, 'E'));
    if (access(scratch.Path("locked").c_str(), W_OK) != 0) { // root may write anywhere
        EXPECT_EQ(LzCopyFile(scratch.Path("GOOD.EX_"), scratch.Path("locked/numbora"), 0755),
                  TLzResult::DestinationUnwritable);
        EXPECT_TRUE(scratch.Read("locked/numbora") == old);
    }
    // Missing parent directories are not created; they count as an unwritable destination.
    EXPECT_EQ(LzCopyFile(scratch.Path("GOOD.EX_"), scratch.Path("no/such/dir/numbora"), 0755),
              TLzResult::DestinationUnwritable);
}

// A copy killed half way leaves its temporary file, named after the destination; the next copy
// to that destination replaces it, and nothing of the killed one is left. A link planted at
// the destination or at the temporary name is replaced, never written through.
TEST(LzCopyFile, TheNextCopyReplacesWhatAKilledOneLeftAndNeverFollowsALink) {
    TScratch scratch;
    // The data must be longer than the first 65536 bytes, or the kill would not fall in the middle
    // of the copy.
    const TBytes program = RandomBytes(300000, 12, 8);
    scratch.Write("NUMBORA.EX_", CompressSzdd(program, 'E'));
    const std::string temporary = LzTemporaryPathFor(scratch.Path("numbora"));
    // The name depends on the destination alone and lies in the same directory, so a later copy
    // can find what an earlier one left.
    EXPECT_EQ(temporary, scratch.Path(".numbora.expanding"));

    // The child is killed after its first 64 KB are written, as by kill -9.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // SIGKILL cannot be caught, so no destructor or cleanup code runs in the child.
        LzCopyFile(scratch.Path("NUMBORA.EX_"), scratch.Path("numbora"), 0755,
                   [] { std::raise(SIGKILL); });
        // Reached only if the callback is never called; the parent then sees a normal exit and
        // fails its signal check. _exit also skips the destructor of scratch, which would remove
        // the directory the parent still uses.
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    struct stat info {};
    ASSERT_EQ(stat(temporary.c_str(), &info), 0);
    // The first piece is already in the file when the callback runs, not waiting in a buffer of
    // the killed process.
    EXPECT_EQ(info.st_size, 65536);
    EXPECT_EQ(scratch.Names(), (std::vector<std::string>{".numbora.expanding", "NUMBORA.EX_"}));

    EXPECT_EQ(LzCopyFile(scratch.Path("NUMBORA.EX_"), scratch.Path("numbora"), 0755),
              TLzResult::Ok);
    EXPECT_TRUE(scratch.Read("numbora") == program);
    EXPECT_EQ(scratch.Names(), (std::vector<std::string>{"NUMBORA.EX_", "numbora"}));

    // Links at both names, to a file outside: the file stays, the links are gone.
    const TBytes outside = Text("not the installer's");
    scratch.Write("outside", outside);
    for (const std::string& name : {std::string("numbora"), std::string(".numbora.expanding")}) {
        // create_symlink fails on an existing name, so the program copied above has to go first.
        // The temporary name is already free, and remove accepts that without an error.
        std::filesystem::remove(scratch.Path(name));
        std::filesystem::create_symlink(scratch.Path("outside"), scratch.Path(name));
    }
    EXPECT_EQ(LzCopyFile(scratch.Path("NUMBORA.EX_"), scratch.Path("numbora"), 0755),
              TLzResult::Ok);
    // Writing through either link would have put the program's bytes into this file.
    EXPECT_TRUE(scratch.Read("outside") == outside);
    EXPECT_FALSE(std::filesystem::is_symlink(scratch.Path("numbora")));
    EXPECT_TRUE(scratch.Read("numbora") == program);
    EXPECT_EQ(scratch.Names(), (std::vector<std::string>{"NUMBORA.EX_", "numbora", "outside"}));
}

} // namespace
} // namespace numbora
