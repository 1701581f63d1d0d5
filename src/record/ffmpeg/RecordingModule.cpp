#include "FfmpegEncoder.h"
#include "FfmpegSoundDecoder.h"

extern "C" {
#include <libavutil/log.h>
}

extern "C" Q_DECL_EXPORT void mz70MakeRecordingBackends(RecordingBackends& backends) {
    av_log_set_level(AV_LOG_ERROR); // the encoders' statistics are not the program's to print
    backends.encoder = std::make_unique<FfmpegEncoder>();
    backends.decoder = std::make_unique<FfmpegSoundDecoder>();
}
