// The face picture: JPEG bytes compiled into the program and decoded with libjpeg at start-up.
#pragma once
#include <QImage>
#include <cstddef>
#include <stdexcept>

// Defined by the generated source that embeds assets/face.jpg.
extern const unsigned char FaceJpeg[];
extern const std::size_t FaceJpegSize;

class FacePictureError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Decodes JPEG bytes into an RGB32 image. Damaged or truncated data, including the damage libjpeg
// would only warn about and paint grey, throws FacePictureError with one line saying why.
QImage DecodeJpeg(const unsigned char* data, std::size_t size);
