// The host of a precompiled header set (cmake/Precompiled.cmake): the headers are its only content.
