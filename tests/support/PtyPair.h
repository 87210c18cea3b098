#pragma once
// A pseudo-terminal for the serial tests: the test holds the master side, the port under test opens
// the slave by its path.
#include <string>

class PtyPair {
public:
    PtyPair();
    ~PtyPair();
    PtyPair(const PtyPair&) = delete;
    PtyPair& operator=(const PtyPair&) = delete;

    const std::string& SlavePath() const { return FSlavePath; }
    int Master() const { return FMaster; }

    // Writes all bytes to the master side.
    void Write(const std::string& bytes);
    // Reads from the master side until count bytes came or timeoutMs passed.
    std::string Read(size_t count, int timeoutMs = 2000);
    // Hangs up: the slave side sees the other end gone.
    void CloseMaster();

private:
    int FMaster = -1;
    std::string FSlavePath;
};
