// Collects the compiled messages and lays them out as the section images of the message file.
#pragma once

#include <map>
#include <vector>

#include "tools/data/messages/code.h"
#include "tools/data/messages/syntax.h"

namespace tessaral::tools::messages {

/// Bodies are given without their end marker.
class Sections {
public:
    void AddMessage(int number, Code body, Location where);
    /// Equal bodies share one message.
    AuxiliaryId AddAuxiliary(Code body, Location where);

    /// A section or a file that is too big is a `SourceError`.
    std::vector<Bytes> LayOut() const;

private:
    struct Entry {
        Code code;
        Location where;
    };
    struct Section;

    std::vector<int> PlaceAuxiliaries(std::vector<Section>& sections) const;

    std::map<int, Entry> messages_;
    std::vector<Entry> auxiliaries_;
    std::map<Code, AuxiliaryId> auxiliary_ids_;
};

}  // namespace tessaral::tools::messages
