#include "platform/backend/web/WebFileFetcher.h"

#include <emscripten.h>

#include "platform/audio/synth/PcmClip.h"

namespace {

// 1 when the file is there or its fetch has ended (a failure is logged on the console); 0 while it is
// on its way, the fetch being started by the first call.
EM_JS(int, FileReady, (const char* name, int sampleRate), {
  const path = UTF8ToString(name);
  const fetches = Module.fileFetches || (Module.fileFetches = new Map());
  if (fetches.has(path)) return fetches.get(path);
  if (FS.analyzePath(path).exists) return 1;
  fetches.set(path, 0);
  const changed = () => {
    if (Module.onFetching) Module.onFetching([...fetches.values()].filter((done) => !done).length);
  };
  const sound = path.startsWith('/assets/sound/') && path.endsWith('.wav');
  const url = sound ? path.slice(1, -4) + '.ogg' : path.slice(1);
  // Decoded at the clips' own rate, mono, as the 16-bit WAV the clip bank reads.
  const toWav = async (bytes) => {
    const decoded = await new OfflineAudioContext(1, 1, sampleRate).decodeAudioData(bytes);
    const samples = decoded.getChannelData(0);
    const wav = new DataView(new ArrayBuffer(44 + samples.length * 2));
    const text = (at, value) => { for (let i = 0; i < value.length; ++i) wav.setUint8(at + i, value.charCodeAt(i)); };
    text(0, 'RIFF'); wav.setUint32(4, 36 + samples.length * 2, true); text(8, 'WAVEfmt ');
    wav.setUint32(16, 16, true); wav.setUint16(20, 1, true); wav.setUint16(22, 1, true);
    wav.setUint32(24, sampleRate, true); wav.setUint32(28, sampleRate * 2, true);
    wav.setUint16(32, 2, true); wav.setUint16(34, 16, true); text(36, 'data');
    wav.setUint32(40, samples.length * 2, true);
    samples.forEach((value, i) => wav.setInt16(44 + i * 2, Math.round(Math.max(-1, Math.min(1, value)) * 32767), true));
    return wav.buffer;
  };
  fetch(url)
    .then((response) => {
      if (!response.ok) throw new Error('HTTP ' + response.status);
      return response.arrayBuffer();
    })
    .then((bytes) => (sound ? toWav(bytes) : bytes))
    .then((bytes) => {
      FS.mkdirTree(path.substring(0, path.lastIndexOf('/')));
      FS.writeFile(path, new Uint8Array(bytes));
    })
    .catch((error) => console.error('brinewick: could not fetch ' + url + ': ' + error.message))
    .finally(() => {
      fetches.set(path, 1);
      changed();
    });
  changed();
  return 0;
});

}  // namespace

namespace engine {

bool WebFileFetcher::Ready(const std::filesystem::path& path) {
  return FileReady(path.c_str(), PcmClip::SAMPLE_RATE) != 0;
}

}  // namespace engine
