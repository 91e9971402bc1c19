#pragma once
// Lists the entries of a folder whose names match a mask (the wildcards "*", "?" and "[...]"),
// optionally descending into matching sub-folders, and hands each entry to onObject. All
// entries of a folder come before any of its sub-folders is entered; sub-folders are walked
// depth-first in listing order. A folder reached through a symbolic link is entered only
// under FollowSymlinks, and no folder is entered twice in one walk, so links that lead back
// never make it loop. A plain callback base, built on the caller's stack; callbacks run on
// the caller's thread, nested inside execute.
//
//   class TextFiles : public OvPathEnumerator {
//       using OvPathEnumerator::OvPathEnumerator;
//       bool onObject(const OvString& folder, const OvString& name, bool isDirectory) override;
//   };
//   TextFiles(folder, u"*.txt").execute(OvReflection::OvPathEnumeratorFlag::Recursive);

#include "framework/core/OvString.h"
#include "framework/system/OvPath.h"

#include <cstdint>
#include <set>
#include <utility>
#include <vector>

class OvPathEnumerator {
public:
    // The folder text is parsed as a folder path (its failures raise); the mask is kept as is.
    OvPathEnumerator(const OvString& folder, const OvString& mask);
    virtual ~OvPathEnumerator() = default;
    OvPathEnumerator(const OvPathEnumerator&) = delete;
    OvPathEnumerator& operator=(const OvPathEnumerator&) = delete;

    // onStart, the walk, then onEnd; onEnd is skipped when an exception leaves the walk.
    void execute(std::uint32_t flags);

protected:
    virtual void onStart() {}
    virtual void onEnd() {}
    // One listed entry: folder is the listed folder's text ending with a separator, name the
    // entry's own name ("." and ".." too when the mask matches them). False stops the walk.
    virtual bool onObject(const OvString& folder, const OvString& name, bool isDirectory) = 0;

private:
    using FolderId = std::pair<unsigned long, unsigned long>;

    // Lists one folder (a sub-folder of the current one when subDir is not empty), then its
    // sub-folders under Recursive; false when onObject stopped the walk.
    bool dirWalk(const OvString& subDir);
    // Reports the entries of one folder and collects the sub-folders to walk; false when
    // onObject stopped the walk. The listing is closed before any sub-folder is walked.
    bool folderList(const OvString& folder, std::vector<OvString>& subFolders);

    std::uint32_t flags_ = 0;
    OvPath path_;
    OvString mask_;
    // Device and inode of every folder entered in the current walk.
    std::set<FolderId> entered_;
};
