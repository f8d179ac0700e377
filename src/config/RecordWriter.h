#pragma once

#include <string>
#include <vector>

namespace ConfigRecords {

/// Builds one encoded record from fields given in rising tag order. Empty lists are left out.
class RecordWriter {
public:
    void Write(int tag, int value);
    void Write(int tag, const std::string& text);
    void Write(int tag, const std::vector<int>& values);
    void WriteRecordList(int tag, const std::vector<std::string>& encodedRecords);

    /// Appends the record to the stream and returns its length in bytes.
    int Finish(std::string& stream) const;

private:
    void AddDescriptor(int tag, int descriptor);
    void AddBlock(int tag, const std::string& block);

    std::string descriptors_;
    std::string data_;
    int nextTag_ = 0;
};

} // namespace ConfigRecords
