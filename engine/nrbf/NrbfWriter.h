#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/nrbf/NrbfGraph.h"

namespace engine {

// Encodes a graph in the standard layout, in the order the framework's own serialiser uses:
// the header, then the root and every object reachable from it breadth-first, each library
// record just before the first class that needs it, repeated class layouts as ClassWithId,
// strings inline on first use and referenced after, runs of nulls folded, then MessageEnd.
// Throws NrbfError when the graph does not hold together (a value that does not match its
// declared type, a dangling index, an array whose lengths disagree with its elements).
class NrbfWriter {
public:
    static std::vector<std::uint8_t> Write(const NrbfGraph& graph);

private:
    explicit NrbfWriter(const NrbfGraph& graph);

    void Run();
    std::int32_t IdOf(std::size_t objectIndex, const std::string& where);
    void WriteObject(std::size_t objectIndex);
    void WriteClass(const NrbfObject& object, std::int32_t id);
    void WriteArray(const NrbfObject& object, std::int32_t id, const std::string& where);
    std::int32_t LibraryId(const std::string& name, const std::string& where);
    void WriteAdditionalInfo(const NrbfTypeInfo& type, const std::string& where);
    void WriteMemberValue(const NrbfTypeInfo& type, const NrbfValue& value, const std::string& where);
    void WriteValueRecord(const NrbfValue& value, const std::string& where);
    void WriteElementRecords(const std::vector<NrbfValue>& elements, bool stringsOnly,
                             const std::string& where);
    void WritePrimitive(NrbfPrimitiveType type, const NrbfValue& value, const std::string& where);
    static std::string MetadataKey(const NrbfObject& object);

    void PutByte(std::uint8_t v) { out.push_back(v); }
    void PutRecord(NrbfRecordType type) { out.push_back(static_cast<std::uint8_t>(type)); }
    void PutInt32(std::int32_t v) { PutLittleEndian(static_cast<std::uint32_t>(v), 4); }
    void PutLittleEndian(std::uint64_t v, int bytes);
    void PutString(const std::string& utf8, const std::string& where);
    void PutCount(std::size_t count, const std::string& where);

    const NrbfGraph& graph;
    std::vector<std::uint8_t> out;
    std::int32_t nextId = 1;
    std::vector<std::int32_t> objectIds;  // 0 until the object is first referred to
    std::deque<std::size_t> queue;
    std::unordered_map<std::string, std::int32_t> stringIds;
    std::unordered_map<std::string, std::int32_t> libraryIds;
    std::unordered_map<std::string, std::int32_t> classLayouts;  // layout key -> id of its first record
};

}  // namespace engine
