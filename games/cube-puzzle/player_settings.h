#pragma once
// The cube game's run-time settings. They live as long as the program (they survive
// scene changes) and are never stored. Each field has a property of the same name with
// a capital first letter that reads and writes it.
namespace Game_25 {

struct PlayerSettings {
    static inline int cubeSize = 0;
    static inline bool settingsOn = false;
    static inline bool gameWon = false;
    static inline bool timerOn = false;
    // Despite its name, true allows orbiting the camera by touch.
    static inline bool cameraDisable = false;
    // A layer turn is armed; turns only run while it is set.
    static inline bool faceRotation = false;
    // The camera was orbited by touch in the current frame.
    static inline bool cubeRotation = false;
    static inline bool gyroOn = false;
    static inline bool scrambling = false;

    static int& CubeSize() { return cubeSize; }
    static bool& SettingsOn() { return settingsOn; }
    static bool& GameWon() { return gameWon; }
    static bool& TimerOn() { return timerOn; }
    static bool& CameraDisable() { return cameraDisable; }
    static bool& FaceRotation() { return faceRotation; }
    static bool& CubeRotation() { return cubeRotation; }
    static bool& GyroOn() { return gyroOn; }
    static bool& Scrambling() { return scrambling; }

    // Back to the values of a fresh launch (tests start from here).
    static void resetToLaunchValues() {
        cubeSize = 0;
        settingsOn = gameWon = timerOn = cameraDisable = false;
        faceRotation = cubeRotation = gyroOn = scrambling = false;
    }
};

}  // namespace Game_25
