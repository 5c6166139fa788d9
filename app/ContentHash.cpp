/*
 * Folds the sorted relative paths, sizes and bytes of the files under a folder into one hash.
 */
#include "app/ContentHash.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/Fnv1a.h"

std::uint64_t hashContentFiles(const std::filesystem::path& assets) {
    std::vector<std::filesystem::path> files;
    std::error_code error;
    for (auto it = std::filesystem::recursive_directory_iterator(assets, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        if (it->is_regular_file(error)) files.push_back(it->path().lexically_relative(assets));
    }
    // Directory order differs between file systems.
    std::ranges::sort(files);
    Fnv1a hash;
    for (const auto& file : files) {
        hash.add(file.generic_string());
        // Ends the path, as the size below fixes where the bytes end, so neither can run into its
        // neighbour. The explicit length 1 is needed: as a C string this literal would be empty.
        hash.add(std::string_view("\0", 1));
        std::ifstream in(assets / file, std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in), {}};
        hash.addValue(bytes.size());
        hash.add(bytes);
    }
    return hash.value();
}
