#ifdef __EMSCRIPTEN__

#include "engine/store/BrowserFolder.h"

#include <emscripten.h>
#include <sqlite3.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/core/Log.h"

namespace engine {
namespace {

// The folder's files are items of localStorage, which writes synchronously and outlives the tab:
// "wallop-file:<path>" holds the file's bytes in base64. A failed write (the storage full, or
// refused in a private window) is reported, once, as a message the caller logs.
// The body is JavaScript, which the C++ formatter would break.
// clang-format off
EM_JS(void, wallop_folder_restore, (const char* folderText), {
    var folder = UTF8ToString(folderText);
    var prefix = "wallop-file:" + folder + "/";
    var storage;
    try { storage = window.localStorage; } catch (e) { return; }
    for (var i = 0; i < storage.length; ++i) {
        var key = storage.key(i);
        if (!key.startsWith(prefix)) continue;
        var name = key.substring(prefix.length);
        if (name.indexOf("/") >= 0 || name === "" || name === "." || name === "..") continue;
        var text = atob(storage.getItem(key));
        var bytes = new Uint8Array(text.length);
        for (var j = 0; j < text.length; ++j) bytes[j] = text.charCodeAt(j);
        FS.mkdirTree(folder);
        FS.writeFile(folder + "/" + name, bytes);
    }
});
// clang-format on

// Saves every file of the folder that the sync names or whose size or time has changed since it
// was saved, and forgets the items of files that are gone. Returns 0, or a message for the caller to free.
// The body is JavaScript, which the C++ formatter would break.
// clang-format off
EM_JS(char*, wallop_folder_save, (const char* folderText, const char* syncedText), {
    var folder = UTF8ToString(folderText);
    var synced = UTF8ToString(syncedText);
    var prefix = "wallop-file:" + folder + "/";
    var saved = Module.wallopSavedStamps || (Module.wallopSavedStamps = {});
    var problem = null;
    try {
        var storage = window.localStorage;
        var present = {};
        FS.readdir(folder).forEach(function(name) {
            if (name === "." || name === "..") return;
            var path = folder + "/" + name;
            var st = FS.stat(path);
            if (!FS.isFile(st.mode)) return;
            present[prefix + name] = true;
            var stamp = st.size + "@" + st.mtime.getTime();
            if (path !== synced && saved[path] === stamp) return;
            var bytes = FS.readFile(path);
            var text = "";
            for (var i = 0; i < bytes.length; i += 0x8000)
                text += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
            storage.setItem(prefix + name, btoa(text));
            saved[path] = stamp;
        });
        for (var k = storage.length - 1; k >= 0; --k) {
            var key = storage.key(k);
            if (key.startsWith(prefix) && !present[key]) storage.removeItem(key);
        }
    } catch (e) {
        problem = String(e && e.message ? e.message : e);
    }
    if (problem === null) return 0;
    var size = lengthBytesUTF8(problem) + 1;
    var out = _malloc(size);
    stringToUTF8(problem, out, size);
    return out;
});
// clang-format on

struct Mirror {
    std::string folder;
    sqlite3_vfs* real = nullptr;
    sqlite3_vfs vfs{};
    sqlite3_io_methods methods{};
    bool warned = false;
};

Mirror& mirror() {
    static Mirror instance;
    return instance;
}

/// Our file: the real one follows it in the same allocation.
struct MirroredFile {
    sqlite3_file base;
    std::string* path;  // null for SQLite's nameless temporary files
    sqlite3_file* real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};

MirroredFile* Of(sqlite3_file* file) {
    return reinterpret_cast<MirroredFile*>(file);
}

void Save(const char* synced) {
    Mirror& m = mirror();
    if (char* problem = wallop_folder_save(m.folder.c_str(), synced)) {
        if (!m.warned) Log::Error(std::string("Store: the browser did not keep the saved game: ") + problem);
        m.warned = true;
        std::free(problem);
    }
}

int Close(sqlite3_file* file) {
    MirroredFile* f = Of(file);
    const int code = f->real()->pMethods ? f->real()->pMethods->xClose(f->real()) : SQLITE_OK;
    delete f->path;
    f->path = nullptr;
    return code;
}
int Read(sqlite3_file* f, void* data, int amount, sqlite3_int64 offset) {
    return Of(f)->real()->pMethods->xRead(Of(f)->real(), data, amount, offset);
}
int Write(sqlite3_file* f, const void* data, int amount, sqlite3_int64 offset) {
    return Of(f)->real()->pMethods->xWrite(Of(f)->real(), data, amount, offset);
}
int Truncate(sqlite3_file* f, sqlite3_int64 size) {
    return Of(f)->real()->pMethods->xTruncate(Of(f)->real(), size);
}
int Sync(sqlite3_file* file, int flags) {
    MirroredFile* f = Of(file);
    const int code = f->real()->pMethods->xSync(f->real(), flags);
    if (code == SQLITE_OK && f->path) Save(f->path->c_str());
    return code;
}
int FileSize(sqlite3_file* f, sqlite3_int64* size) {
    return Of(f)->real()->pMethods->xFileSize(Of(f)->real(), size);
}
int Lock(sqlite3_file* f, int level) {
    return Of(f)->real()->pMethods->xLock(Of(f)->real(), level);
}
int Unlock(sqlite3_file* f, int level) {
    return Of(f)->real()->pMethods->xUnlock(Of(f)->real(), level);
}
int CheckReservedLock(sqlite3_file* f, int* out) {
    return Of(f)->real()->pMethods->xCheckReservedLock(Of(f)->real(), out);
}
int FileControl(sqlite3_file* f, int op, void* arg) {
    return Of(f)->real()->pMethods->xFileControl(Of(f)->real(), op, arg);
}
int SectorSize(sqlite3_file* f) {
    return Of(f)->real()->pMethods->xSectorSize(Of(f)->real());
}
int DeviceCharacteristics(sqlite3_file* f) {
    return Of(f)->real()->pMethods->xDeviceCharacteristics(Of(f)->real());
}

bool InFolder(const char* name) {
    const std::string& folder = mirror().folder;
    return name && std::strncmp(name, folder.c_str(), folder.size()) == 0 && name[folder.size()] == '/';
}

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
    Mirror& m = mirror();
    MirroredFile* f = Of(file);
    f->base.pMethods = nullptr;
    f->path = nullptr;
    const int code = m.real->xOpen(m.real, name, f->real(), flags, outFlags);
    if (code != SQLITE_OK) return code;
    if (InFolder(name)) f->path = new std::string(name);
    // Version 1 of the methods: no shared memory and no memory-mapped reads, which the browser's
    // files in memory gain nothing from.
    f->base.pMethods = &m.methods;
    return SQLITE_OK;
}

int Delete(sqlite3_vfs*, const char* name, int syncDirectory) {
    Mirror& m = mirror();
    const int code = m.real->xDelete(m.real, name, syncDirectory);
    // A deleted journal is a committed transaction: the storage must forget it too.
    if (code == SQLITE_OK && InFolder(name)) Save("");
    return code;
}

int Access(sqlite3_vfs*, const char* name, int flags, int* out) {
    return mirror().real->xAccess(mirror().real, name, flags, out);
}
int FullPathname(sqlite3_vfs*, const char* name, int size, char* out) {
    return mirror().real->xFullPathname(mirror().real, name, size, out);
}

}  // namespace

void MirrorFolderInBrowserStorage(const std::filesystem::path& folder) {
    Mirror& m = mirror();
    std::string text = folder.lexically_normal().string();
    while (text.size() > 1 && text.back() == '/') text.pop_back();
    m.folder = text;
    wallop_folder_restore(m.folder.c_str());
    if (m.real) return;  // registered already

    sqlite3_initialize();
    m.real = sqlite3_vfs_find(nullptr);
    m.vfs = *m.real;
    m.vfs.iVersion = 1;
    m.vfs.zName = "wallop-browser";
    m.vfs.szOsFile = static_cast<int>(sizeof(MirroredFile)) + m.real->szOsFile;
    m.vfs.pNext = nullptr;
    m.vfs.xOpen = Open;
    m.vfs.xDelete = Delete;
    m.vfs.xAccess = Access;
    m.vfs.xFullPathname = FullPathname;
    m.methods.iVersion = 1;
    m.methods.xClose = Close;
    m.methods.xRead = Read;
    m.methods.xWrite = Write;
    m.methods.xTruncate = Truncate;
    m.methods.xSync = Sync;
    m.methods.xFileSize = FileSize;
    m.methods.xLock = Lock;
    m.methods.xUnlock = Unlock;
    m.methods.xCheckReservedLock = CheckReservedLock;
    m.methods.xFileControl = FileControl;
    m.methods.xSectorSize = SectorSize;
    m.methods.xDeviceCharacteristics = DeviceCharacteristics;
    sqlite3_vfs_register(&m.vfs, 1);
}

}  // namespace engine

#endif
