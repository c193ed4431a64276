// Opens the camera configuration page on a camera, for the views that offer "Camera
// configuration": the page lives in a library above the shell, so it is reached by its
// invokable through the page registry.  UI thread.
#pragma once

namespace qDizid
{
// Shows the page (view type CameraConfiguration) and turns it to the camera (its key); nothing more when the
// page is not registered.
void ShowCameraConfiguration(int cameraKey);
} // namespace qDizid
