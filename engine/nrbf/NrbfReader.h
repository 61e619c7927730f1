#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/nrbf/NrbfGraph.h"

namespace engine {

// Parses one object graph as the framework's serialiser writes it: records in any order,
// libraries before the classes that use them, references forward or back (resolved once the
// whole graph is read), strings folded into the values that refer to them.
// Malformed or truncated input throws NrbfError naming the offset and what was expected.
// Every length is checked against the bytes that remain, and all arrays together may hold
// at most `maxElements` values, so a bogus length cannot make it allocate much.
class NrbfReader {
public:
    static constexpr std::size_t kDefaultMaxElements = std::size_t{1} << 20;
    static constexpr int kMaxDepth = 64;

    static NrbfGraph Read(std::span<const std::uint8_t> bytes, std::size_t maxElements = kDefaultMaxElements);

private:
    // What an object id names: a graph object or a string record.
    struct Target {
        bool isString = false;
        std::size_t index = 0;  // into graph.objects or strings
    };
    struct ClassLayout {
        std::string className;
        std::string libraryName;
        std::vector<std::string> names;
        std::vector<NrbfTypeInfo> types;
        bool typed = true;
    };
    // A MemberReference waiting for its target: the slot is a member or an element.
    struct Pending {
        std::size_t objectIndex;
        std::size_t slot;
        std::int32_t id;
        std::size_t offset;
    };
    // One record read where a value is expected.
    struct ValueRecord {
        NrbfValue value;
        bool pendingReference = false;
        std::int32_t id = 0;
        std::uint32_t nullCount = 0;  // > 1 only for the ObjectNullMultiple records
        std::size_t offset = 0;
    };

    NrbfReader(std::span<const std::uint8_t> input, std::size_t maxElements);
    NrbfGraph Run();

    void ReadLibrary();
    NrbfValue ReadReferenceable(NrbfRecordType type, std::size_t at);
    std::size_t BeginObject(std::int32_t id, std::size_t at);
    NrbfValue ReadClass(NrbfRecordType type, std::size_t at);
    void ReadMembers(std::size_t objectIndex, const ClassLayout& layout);
    NrbfValue ReadSinglePrimitiveArray(std::size_t at);
    NrbfValue ReadSingleArray(NrbfRecordType type, std::size_t at);
    NrbfValue ReadBinaryArray(std::size_t at);
    void ReadElementRecords(std::size_t objectIndex, std::size_t count);
    ValueRecord ReadValueRecord();
    NrbfTypeInfo ReadAdditionalInfo(NrbfBinaryType type);
    NrbfPrimitiveType ReadValuePrimitiveType(const char* what);
    NrbfValue ReadPrimitive(NrbfPrimitiveType type);
    void Resolve();
    void Charge(std::size_t count, std::size_t at, const char* what);

    [[noreturn]] void Fail(std::size_t at, const std::string& message) const;
    const std::uint8_t* Take(std::size_t count, const char* what);
    std::uint8_t ReadByte(const char* what) { return *Take(1, what); }
    std::int32_t ReadInt32(const char* what);
    std::uint64_t ReadLittleEndian(int bytes, const char* what);
    std::int32_t ReadCount(const char* what, std::size_t minBytesEach);
    std::string ReadString(const char* what);
    std::size_t Remaining() const { return bytes.size() - pos; }

    std::span<const std::uint8_t> bytes;
    std::size_t pos = 0;
    std::size_t elementBudget;
    int depth = 0;

    NrbfGraph graph;
    std::vector<std::string> strings;
    std::unordered_map<std::int32_t, Target> ids;
    std::unordered_map<std::int32_t, std::string> libraries;
    std::unordered_map<std::int32_t, ClassLayout> layouts;
    std::vector<Pending> pending;
};

}  // namespace engine
