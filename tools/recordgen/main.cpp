// A protoc plugin. It writes a header for each .proto file, tables.cpp for each folder of them, and
// protocol/index.cpp.
#include <google/protobuf/compiler/code_generator.h>
#include <google/protobuf/compiler/plugin.h>
#include <google/protobuf/io/coded_stream.h>
#include <google/protobuf/io/zero_copy_stream.h>

#include <map>
#include <memory>

#include "recordgen/writers.h"

namespace wm::recordgen {
namespace {

using google::protobuf::compiler::GeneratorContext;

void Emit(GeneratorContext& context, const std::string& path, const std::string& text) {
    const std::unique_ptr<google::protobuf::io::ZeroCopyOutputStream> stream(context.Open(path));
    google::protobuf::io::CodedOutputStream(stream.get()).WriteString(text);
}

class Generator : public google::protobuf::compiler::CodeGenerator {
public:
    bool Generate(const File* file, const std::string&, GeneratorContext* context,
                  std::string* error) const override {
        try {
            RequireSupported(*file);
            Emit(*context, HeaderOf(*file), WriteHeader(*file));
            return true;
        } catch (const std::runtime_error& unsupported) {
            *error = unsupported.what();
            return false;
        }
    }

    bool GenerateAll(const std::vector<const File*>& files, const std::string& parameter,
                     GeneratorContext* context, std::string* error) const override {
        if (!CodeGenerator::GenerateAll(files, parameter, context, error)) {
            return false;
        }
        std::map<std::string, std::vector<const File*>> folders;
        for (const File* file : files) {
            folders[file->name().substr(0, file->name().rfind('/'))].push_back(file);
        }
        for (const auto& [folder, members] : folders) {
            Emit(*context, folder + "/tables.cpp", WriteTables(members));
        }
        Emit(*context, "protocol/index.cpp", WriteIndex(files));
        return true;
    }
};

}  // namespace
}  // namespace wm::recordgen

int main(int argc, char** argv) {
    const wm::recordgen::Generator generator;
    return google::protobuf::compiler::PluginMain(argc, argv, &generator);
}
