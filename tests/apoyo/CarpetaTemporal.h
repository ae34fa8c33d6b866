// A temporary working folder for a test: made and entered when built, left and removed with all
// it holds when destroyed, so that files written by name land there.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

class CarpetaTemporal {
  public:
    CarpetaTemporal() {
        std::string plantilla = (std::filesystem::temp_directory_path() / "tavixXXXXXX").string();
        carpeta_ = ::mkdtemp(plantilla.data());
        anterior_ = std::filesystem::current_path();
        std::filesystem::current_path(carpeta_);
    }
    ~CarpetaTemporal() {
        std::filesystem::current_path(anterior_);
        std::filesystem::remove_all(carpeta_);
    }
    CarpetaTemporal(const CarpetaTemporal&) = delete;
    CarpetaTemporal& operator=(const CarpetaTemporal&) = delete;

  private:
    std::filesystem::path carpeta_;
    std::filesystem::path anterior_;
};
