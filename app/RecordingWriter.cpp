/*
 * Streams a run to a text file through one output stream. The constructor writes the header down
 * to the `frames` line, and later calls append frame and hash lines in the order they are made, so
 * a hash has to be written straight after the frame it belongs to.
 */
#include "app/RecordingWriter.h"

#include "core/FrameInputText.h"
#include "core/Log.h"
#include "core/PreferenceFormat.h"

RecordingWriter::RecordingWriter(const std::filesystem::path& file, const Recording::Start& start,
                                 Log& log)
    : file_(file), out_(file), log_(log) {
    out_ << "bullet-guard recording " << Recording::kFormat << "\n"
         << "seed " << start.seed << "\n"
         << "content " << formatHash(start.contentHash) << "\n"
         << "scene " << quoteWord(start.scene) << "\n"
         << "network " << (start.networkReachable ? "on" : "off") << "\n";
    for (const PreferenceStore::Entry& entry : start.prefs)
        out_ << "pref " << quoteWord(entry.key) << " " << formatPreference(entry.value) << "\n";
    out_ << "frames\n";
    check();
}

void RecordingWriter::writeFrame(const FrameInput& input) {
    out_ << formatFrameInput(input) << "\n";
    check();
}

void RecordingWriter::writeHash(std::int64_t frame, std::uint64_t hash) {
    // On disk every second or so: a run that crashes leaves the frames that led there.
    out_ << "hash " << frame << " " << formatHash(hash) << "\n" << std::flush;
    check();
}

void RecordingWriter::check() {
    // A file that failed to open is caught here too, by the constructor's call. The stream stays
    // failed afterwards, so failed_ keeps later frames from logging the error again.
    if (out_ || failed_) return;
    failed_ = true;
    log_.error("cannot write the recording " + file_.string() + "; the run goes on unrecorded");
}
