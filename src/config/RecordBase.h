#pragma once

#include <cstdint>
#include <string>

#include "config/RecordReader.h"
#include "config/RecordWriter.h"

namespace ConfigRecords {

/// The base of every record. An absent field reads as 0 or empty, and its has-flag is false.
class RecordBase {
public:
    virtual ~RecordBase() = default;

    /// Appends the present fields to the stream and returns the number of bytes written.
    virtual int encode(std::string& stream) const = 0;
    /// Takes the fields it knows from the reader and passes over the others.
    virtual void decode(RecordReader& reader) = 0;

protected:
    bool IsPresent(int tag) const { return (hasFlags_ >> tag & 1u) != 0; }
    void MarkPresent(int tag) { hasFlags_ |= std::uint64_t{1} << tag; }

private:
    std::uint64_t hasFlags_ = 0;
};

} // namespace ConfigRecords
