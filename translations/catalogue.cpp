// The translation files are resources of this library (see CMakeLists.txt); the languages a
// program can speak are the files it finds there (platform/language.h).
