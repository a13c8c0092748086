// Our help file format (derav.hlp), plain UTF-8 text:
//   # a comment line
//   == Title of a topic          (the first topic is the contents)
//   keywords: Directory Stuff; Copy
//   Paragraphs of text; a blank line ends one. "- " starts a list item,
//   and [[Title]] links to another topic.
#pragma once

#include <string>
#include <vector>

struct THelpTopic {
    std::string Title;
    std::vector<std::string> Keywords;
    std::vector<std::string> Lines;
};

struct THelpFile {
    std::vector<THelpTopic> Topics; // Topics[0] is the contents

    // The topic with that keyword (or title), without regard to case; nullptr if none.
    const THelpTopic* FindKeyword(const std::string& keyword) const;
};

THelpFile ParseHelpFile(const std::string& text);
// The file's host path: the Windows directory first, then the folders given
// (beside the installed program); "" when none holds it.
std::string FindHelpFile(const std::string& name, const std::vector<std::string>& programDirs);
