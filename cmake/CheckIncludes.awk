# Fails when a file includes what its folder may not see. A quoted include must start with one of
# `folders` (space-separated; a folder may have slashes, as tests/core does); an angle include
# must match the regular expression `headers`.
# Nothing may climb out with "..", and an include that is neither quoted nor angled (a macro)
# cannot be checked, so it fails too.

BEGIN {
    count = split(folders, list, " ")
    for (i = 1; i <= count; ++i) seen = seen list[i] "/ "
}

/^[ \t]*#[ \t]*include/ {
    written = $0
    sub(/^[ \t]*#[ \t]*include[ \t]*/, "", written)
    ok = 0
    if (written ~ /^"[^"]+"/) {
        name = substr(written, 2, index(substr(written, 2), "\"") - 1)
        for (i = 1; i <= count && !ok; ++i) ok = index(name, list[i] "/") == 1
        shown = "\"" name "\""
    } else if (written ~ /^<[^>]+>/) {
        name = substr(written, 2, index(written, ">") - 2)
        ok = name ~ headers
        shown = "<" name ">"
    } else {
        name = written
        shown = written
    }
    if (name ~ /(^|\/)\.\.(\/|$)/) ok = 0
    if (!ok) {
        printf "%s:%d: error: %s/ may not include %s; it sees only %sand system headers " \
               "matching %s\n", FILENAME, FNR, folder, shown, seen, headers > "/dev/stderr"
        failed = 1
    }
}

END { exit failed }
